/*
 * Holds the rules for reading an article's block tags and for wording its captions. The heading
 * count goes through articleBlockKind(), so the number in a list row agrees with the headings the
 * page draws.
 */
#include "articles.h"

#include "core/numerals.h"

#include <algorithm>

ArticleBlockKind articleBlockKind(QStringView kind)
{
    if (kind == u"h")
        return ArticleBlockKind::Heading;
    if (kind == u"pt")
        return ArticleBlockKind::BoldParagraph;
    // The match is exact and case-sensitive, so "H" or an empty tag is a paragraph and its text
    // still gets shown.
    return ArticleBlockKind::Paragraph;
}

int articleHeadingCount(const Article &article)
{
    // Blocks tagged "h", "p", "pt", "h" count as 2: bold paragraphs are not headings.
    return int(std::count_if(article.blocks.cbegin(), article.blocks.cend(), [](const ArticleBlock &b) {
        return articleBlockKind(b.k) == ArticleBlockKind::Heading;
    }));
}

QString articleListSubtitle(const Article &article, UiLanguage language)
{
    return countPhrase(articleHeadingCount(article), NounSets::titles(), language)
           + QStringLiteral(" • من كتاب «") + article.subtitle + QStringLiteral("»");
}

QString articleNotesTitle(qsizetype noteCount, UiLanguage language)
{
    return QStringLiteral("الحواشي (") + uiDigits(noteCount, language) + QStringLiteral(")");
}

QString articleNoteLine(qsizetype number, const QString &note, UiLanguage language)
{
    return QStringLiteral("(") + uiDigits(number, language) + QStringLiteral(") ") + note;
}
