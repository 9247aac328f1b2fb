/*
 * Opens addresses with the desktop's handler, and shares text by opening a mailto address that
 * carries it as the body.
 */
#include "shareservices.h"

#include <QDesktopServices>
#include <QUrlQuery>

bool DesktopUrlLauncher::open(const QUrl &url)
{
    return QDesktopServices::openUrl(url);
}

QUrl MailShareSheet::mailtoUrl(const QString &text, const QString &subject)
{
    // Every reserved character is percent-encoded so the text cannot add headers or recipients.
    auto encode = [](const QString &s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    QString query = QStringLiteral("body=") + encode(text);
    // Without a subject the query is the body alone, with no empty subject field.
    if (!subject.isEmpty())
        query = QStringLiteral("subject=") + encode(subject) + QLatin1Char('&') + query;
    return QUrl(QStringLiteral("mailto:?") + query, QUrl::StrictMode);
}

bool MailShareSheet::share(const QString &text, const QString &subject)
{
    // With no launcher nothing is shared; otherwise the launcher's own result is returned.
    return m_launcher && m_launcher->open(mailtoUrl(text, subject));
}
