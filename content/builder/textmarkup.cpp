/*
 * Rewrites source texts into the program's markup and checks the result. quotesFromDoubleParens
 * and extractEvening return changed copies, while verseBrackets and markupFaults only read and
 * report positions. Each function is a single pass from left to right that keeps its state in
 * local variables, so none depends on an earlier call. Positions are QString indices, that is
 * UTF-16 units.
 */
#include "textmarkup.h"

#include <QRegularExpression>

namespace TextMarkup {

// The order of the branches decides how a run of ")" is shared out. In "((a (b)))" the first pair
// gives "«", the "(" before b raises singleDepth to 1, the first ")" closes it, and the two left
// over give "»": "«a (b)»". Testing for a doubled ")" before singleDepth would give "«a (b»)". A
// lone ")" with nothing open is copied as it is.
QString quotesFromDoubleParens(const QString &text)
{
    QString out;
    out.reserve(text.size());
    int singleDepth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const bool doubled = i + 1 < text.size() && text.at(i + 1) == c;
        if (c == u'(' && doubled) {
            out.append(u'\u00AB');
            // Steps over the second parenthesis of the pair, which would otherwise be read again
            // as a single one.
            ++i;
        } else if (c == u'(') {
            ++singleDepth;
            out.append(c);
        } else if (c == u')' && singleDepth > 0) {
            --singleDepth;
            out.append(c);
        } else if (c == u')' && doubled) {
            out.append(u'\u00BB');
            ++i;
        } else {
            out.append(c);
        }
    }
    return out;
}

QString eveningLead()
{
    return QStringLiteral("وإذا أمسى قال:");
}

EveningSplit extractEvening(const QString &text)
{
    // The lead goes into the pattern unescaped, so it must stay free of regex metacharacters. The
    // blanks before "[" belong to the match, so "A [lead B] C" leaves "A C" and not two spaces.
    // The capture is lazy, which leaves blanks before "]" out of the wording, and it cannot run
    // past the first "]".
    static const QRegularExpression pattern(QStringLiteral("\\s*\\[\\s*") + eveningLead()
                                            + QStringLiteral("\\s*([^\\]]*?)\\s*\\]"));
    EveningSplit split;
    qsizetype last = 0;
    QRegularExpressionMatchIterator it = pattern.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        split.text += text.mid(last, m.capturedStart() - last);
        split.evening.append(m.captured(1));
        last = m.capturedEnd();
    }
    split.text += text.mid(last);
    // A bracket at the very start leaves the blank that followed it, as in " C".
    split.text = split.text.trimmed();
    return split;
}

// *error is written only on a fault, so the caller passes a valid pointer to an empty string and
// tests it afterwards. The words inside a pair are text.mid(open + 1, close - open - 1).
QList<Bracket> verseBrackets(const QString &text, QString *error)
{
    QList<Bracket> out;
    Bracket current;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == u'\uFD3F') {
            if (current.open >= 0) {
                *error = QStringLiteral("nested \uFD3F at %1").arg(i);
                return out;
            }
            current.open = i;
        } else if (c == u'\uFD3E') {
            if (current.open < 0) {
                *error = QStringLiteral("\uFD3E without \uFD3F at %1").arg(i);
                return out;
            }
            current.close = i;
            out.append(current);
            // Back to open = -1, the state that means no bracket is open.
            current = {};
        }
    }
    if (current.open >= 0)
        *error = QStringLiteral("\uFD3F without \uFD3E at %1").arg(current.open);
    return out;
}

namespace {

bool isPresentationForm(char16_t u)
{
    // Arabic Presentation Forms-A and -B; the two ornate parentheses are our verse marks.
    if (u == u'\uFD3E' || u == u'\uFD3F')
        return false;
    return (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF);
}

} // namespace

// Goes on after a fault to collect them all. Quotes are counted and may nest; verses and headings
// are flags, so a second opening mark is itself a fault.
QStringList markupFaults(const QString &text)
{
    QStringList faults;
    int quote = 0;
    bool inVerse = false;
    bool inHeading = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        const char16_t u = c.unicode();
        switch (u) {
        case u'\u00AB': ++quote; break;
        case u'\u00BB':
            if (--quote < 0) {
                faults << QStringLiteral("» without « at %1").arg(i);
                // Starts afresh, so that one stray "»" does not make the next balanced pair look
                // wrong.
                quote = 0;
            }
            break;
        case u'\uFD3F':
            if (inVerse)
                faults << QStringLiteral("nested \uFD3F at %1").arg(i);
            inVerse = true;
            break;
        case u'\uFD3E':
            if (!inVerse)
                faults << QStringLiteral("\uFD3E without \uFD3F at %1").arg(i);
            inVerse = false;
            break;
        case u'\u27E8':
            if (inHeading)
                faults << QStringLiteral("nested \u27E8 at %1").arg(i);
            inHeading = true;
            break;
        case u'\u27E9':
            if (!inHeading)
                faults << QStringLiteral("\u27E9 without \u27E8 at %1").arg(i);
            inHeading = false;
            break;
        default: break;
        }
        if (isPresentationForm(u))
            faults << QStringLiteral("presentation form U+%1 at %2").arg(u, 4, 16, QLatin1Char('0')).arg(i);
        const QChar::Category cat = c.category();
        // The end-of-verse sign is a format character by Unicode, and our own mark.
        if ((cat == QChar::Other_Control && u != u'\n') || (cat == QChar::Other_Format && u != u'\u06DD'))
            faults << QStringLiteral("control character U+%1 at %2").arg(u, 4, 16, QLatin1Char('0')).arg(i);
    }
    if (quote != 0)
        faults << QStringLiteral("%1 unclosed «").arg(quote);
    if (inVerse)
        faults << QStringLiteral("unclosed \uFD3F");
    if (inHeading)
        faults << QStringLiteral("unclosed \u27E8");
    // Looks at the text alone, so two single parentheses that close together, as in "(a (b))", are
    // reported as well.
    if (text.contains(QStringLiteral("((")) || text.contains(QStringLiteral("))")))
        faults << QStringLiteral("leftover double parenthesis");
    return faults;
}

} // namespace TextMarkup
