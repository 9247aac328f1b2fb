#pragma once

#include <QString>
#include <QUrl>
#include <memory>

// Opens addresses outside the program (the licence site, the download page).
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool open(const QUrl &url) = 0;
    // Whether anything on the system handles the address's scheme; opening a
    // `mailto:` address without a mail program "succeeds" and shows nothing.
    virtual bool canOpen(const QUrl &url) { Q_UNUSED(url) return true; }
};

// Hands a plain text to the system's way of sharing it.
class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    virtual bool share(const QString &text, const QString &subject = {}) = 0;
};

class DesktopUrlLauncher final : public UrlLauncher {
public:
    bool open(const QUrl &url) override;
    bool canOpen(const QUrl &url) override;
};

// On Linux there is no share sheet: the user's mail composer receives the text. Without
// a mail program share() is false.
class MailShareSheet final : public ShareSheet {
public:
    explicit MailShareSheet(std::unique_ptr<UrlLauncher> launcher) : m_launcher(std::move(launcher)) {}
    bool share(const QString &text, const QString &subject = {}) override;
    static QUrl mailtoUrl(const QString &text, const QString &subject);

private:
    std::unique_ptr<UrlLauncher> m_launcher;
};
