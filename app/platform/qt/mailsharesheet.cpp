/*
 * Turns shared text into a mailto address and passes it to the URL launcher once that reports a
 * handler for it.
 */
#include "platform/qt/mailsharesheet.h"

QUrl MailShareSheet::mailtoUrl(const QString &text, const QString &subject)
{
    // Every reserved character is percent-encoded so the text cannot add headers or recipients.
    auto encode = [](const QString &s) { return QString::fromLatin1(QUrl::toPercentEncoding(s)); };
    QString query = QStringLiteral("body=") + encode(text);
    // The subject goes in front: text "a&b" with subject "Hi" gives mailto:?subject=Hi&body=a%26b.
    if (!subject.isEmpty())
        query = QStringLiteral("subject=") + encode(subject) + QLatin1Char('&') + query;
    return QUrl(QStringLiteral("mailto:?") + query, QUrl::StrictMode);
}

bool MailShareSheet::share(const QString &text, const QString &subject)
{
    if (!m_launcher)
        return false;
    const QUrl url = mailtoUrl(text, subject);
    return m_launcher->canOpen(url) && m_launcher->open(url);
}
