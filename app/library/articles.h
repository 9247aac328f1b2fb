#pragma once

#include "core/bookcontent.h"

#include <QString>
#include <QStringView>

// How an article's blocks and captions read. Articles are Arabic texts: their captions
// stay Arabic in both interface languages, and only the digits follow the language.

enum class ArticleBlockKind { Heading, BoldParagraph, Paragraph };

// "h" is a heading, "pt" a bold paragraph; any other kind is an ordinary paragraph.
ArticleBlockKind articleBlockKind(QStringView kind);

// The blocks of kind "h".
int articleHeadingCount(const Article &article);

// The list row's caption: the number of headings as a counted noun, then the book the
// article comes from.
QString articleListSubtitle(const Article &article, UiLanguage language);

// The title of the collapsed notes section: "الحواشي (n)".
QString articleNotesTitle(qsizetype noteCount, UiLanguage language);

// Note number `number` (from 1) as listed: "(n) " and the note.
QString articleNoteLine(qsizetype number, const QString &note, UiLanguage language);
