#pragma once

#include "core/bookcontent.h"

#include <QList>
#include <QString>
#include <QStringList>

// One titled block of the About page, in page order. Which blocks exist and what their
// headings say depends on the interface language and on which fields the book has, so
// the page is a plain list the view draws block by block.
struct AboutSection
{
    enum class Kind {
        NameQuote,          // the verse behind the name; Arabic book text
        Author,             // interface text
        IntroEnglish,       // interface text, one paragraph each
        IntroArabic,        // Arabic book text, one paragraph each
        VirtueEnglish,      // entries in interface text, then `note`
        VirtueArabic,       // entries in Arabic book text
        Sources,            // one line per source, then the checking statement in `note`
        Rights,             // interface text
        EnglishTranslation, // interface text, then the source line in `note` (left to right)
        QuranTranslation,   // interface text, then the source line in `note` (left to right)
        Fonts,              // interface text, then the licence button
    };

    Kind kind = Kind::Author;
    QString heading;
    QStringList paragraphs;
    QList<AnnotatedText> entries; // text with its reference lines
    QString note;                 // a muted closing line; empty for none
};

QList<AboutSection> aboutSections(const BookContent &book, UiLanguage language);

// The label of the licence button, the same in both languages.
QString fontLicenceButtonLabel();

// The licence texts the licence dialog shows, in its order, as asset paths: the font
// licences, then the notices of the sources of the reference lines.
QStringList licenceAssets();
// The dialog's text: the licences one after the other, a blank line between them, each
// source notice opened by a line saying what it covers.
QString licenceDialogText(const QStringList &licences);
