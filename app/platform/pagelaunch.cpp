#include "pagelaunch.h"

namespace {

const QLatin1String chapterOption("--open-chapter");
const QLatin1String itemOption("--open-item");

// A page number as pageLaunchText writes it: plain ASCII digits (QString::toInt would
// also take a sign and blanks around), and a positive int.
bool isPageNumber(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return text.toInt() > 0;
}

} // namespace

QStringList chapterPageArguments(int chapter)
{
    if (chapter <= 0)
        return {};
    return {chapterOption, QString::number(chapter)};
}

QStringList itemPageArguments(int item)
{
    if (item <= 0)
        return {};
    return {itemOption, QString::number(item)};
}

QString pageLaunchText(const QStringList &arguments)
{
    return arguments.join(u' ');
}

QStringList pageArgumentsFromLaunch(const QString &text)
{
    const QStringList parts = text.split(u' ');
    if (parts.size() != 2 || (parts.at(0) != chapterOption && parts.at(0) != itemOption) || !isPageNumber(parts.at(1)))
        return {};
    return parts;
}
