/*
 * Reduces Arabic text to bare letters so that two spellings of the same words can be compared.
 * Each character is folded on its own, the skeleton joins the results with single spaces, and the
 * similarity score is an edit distance over two skeletons.
 */
#include "arabicfold.h"

#include <QList>

#include <algorithm>

namespace ArabicFold {

namespace {

// What one character becomes in the skeleton: itself, a replacement, nothing (0), or a
// word break (' ').
QChar foldChar(QChar c)
{
    const char16_t u = c.unicode();
    switch (u) {
    case u'\u0621': // hamza
    case u'\u0622': case u'\u0623': case u'\u0625': case u'\u0627': case u'\u0671': // alif forms
    case u'\u0640': // tatweel
    case u'\u06E5': case u'\u06E6': // small waw, small ya
        return QChar(0);
    case u'\u0649': case u'\u0626': return QChar(u'\u064A'); // alif maqsura, ya with hamza -> ya
    case u'\u0624': return QChar(u'\u0648');                  // waw with hamza -> waw
    case u'\u0629': return QChar(u'\u0647');                  // ta marbuta -> ha
    default: break;
    }
    // Vowel signs are combining marks, so a vowelled word and its bare form fold alike.
    const QChar::Category cat = c.category();
    if (cat == QChar::Mark_NonSpacing || cat == QChar::Mark_Enclosing || cat == QChar::Mark_SpacingCombining)
        return QChar(0);
    if (c.isLetter())
        return c;
    return QChar(u' ');
}

} // namespace

QString skeleton(const QString &text)
{
    QString out;
    out.reserve(text.size());
    // A break is held back until another letter follows, so runs collapse and none ends the text:
    // "ab, cd." gives "ab cd".
    bool pendingSpace = false;
    for (const QChar c : text) {
        const QChar f = foldChar(c);
        if (f.isNull())
            continue;
        if (f == u' ') {
            pendingSpace = !out.isEmpty();
            continue;
        }
        if (pendingSpace) {
            out.append(u' ');
            pendingSpace = false;
        }
        out.append(f);
    }
    return out;
}

QStringList skeletonWords(const QString &text)
{
    return skeleton(text).split(u' ', Qt::SkipEmptyParts);
}

// Keeps two rows of the distance table; prev is the row for one character less of a.
int editDistance(const QString &a, const QString &b)
{
    QList<int> prev(b.size() + 1);
    QList<int> cur(b.size() + 1);
    for (qsizetype j = 0; j <= b.size(); ++j)
        prev[j] = int(j);
    for (qsizetype i = 1; i <= a.size(); ++i) {
        cur[0] = int(i);
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const int subst = prev[j - 1] + (a.at(i - 1) == b.at(j - 1) ? 0 : 1);
            cur[j] = std::min({prev[j] + 1, cur[j - 1] + 1, subst});
        }
        std::swap(prev, cur);
    }
    // The last swap left the finished row in prev.
    return prev[b.size()];
}

double similarity(const QString &a, const QString &b)
{
    // Without breaks, a different division into words costs nothing.
    const QString sa = skeleton(a).remove(u' ');
    const QString sb = skeleton(b).remove(u' ');
    const qsizetype longer = std::max(sa.size(), sb.size());
    if (longer == 0)
        return 1.0;
    // Two edits over ten letters give 0.8.
    return 1.0 - double(editDistance(sa, sb)) / double(longer);
}

} // namespace ArabicFold
