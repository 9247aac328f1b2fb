#pragma once

#include "platform/shareservices.h"

// Without a system share sheet the user's mail composer receives the text, through
// the URL launcher the program was given (not owned; null shares nothing).
class MailShareSheet final : public ShareSheet {
public:
    explicit MailShareSheet(UrlLauncher *launcher) : m_launcher(launcher) {}
    bool share(const QString &text, const QString &subject = {}) override;
    static QUrl mailtoUrl(const QString &text, const QString &subject);

private:
    UrlLauncher *m_launcher;
};
