#pragma once

#include <QString>
#include <QUrl>

// Opens addresses outside the program (a mail composer, a web page).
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
