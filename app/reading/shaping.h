#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <Qt>

// Turns the book's Arabic texts, with their light inline markup, into paragraphs of
// styled runs. Everything here is total over any string: broken markup degrades to
// plain text, never to an error. Positions count UTF-16 code units of the source text.

enum class SpanRole {
    Body,           // ordinary text
    Narration,      // outside «…» in a line that quotes
    Verse,          // inside ﴿…﴾
    VerseBracket,   // ﴿ or ﴾ itself
    PauseMark,      // a Quranic pause mark glued to the word before it (Amiri)
    AyahEnd,        // ۝ and the verse number (Scheherazade)
    FootnoteMarker, // ⁽١٢⁾ shown as a small "(١٢)"
    RepeatNote,     // "(ثلاث مرات)" shown small
};

// Which palette member a run is drawn in.
enum class InkRole { Ink, Muted, Verse, Ornament };

// The style a role takes. Families are the program's role names ("Amiri", "AmiriQuran",
// "Scheherazade", "Plex"); sizes and line heights are factors of the view's font size
// and line height.
struct SpanStyle
{
    QString family;
    double sizeFactor = 1.0;
    int weight = 400;
    // Factor of the view's line height; 0 means the font's own line spacing.
    double lineHeightFactor = 1.0;
    InkRole ink = InkRole::Ink;
};

struct ShapingOptions
{
    QString font = QStringLiteral("sch"); // the `font` setting: "amiri" or "sch"
    bool emphasiseQuotes = true;
};

struct ShapedRun
{
    SpanRole role = SpanRole::Body;
    QString text;         // as shown; may differ from the source (glue, brackets, spaces)
    qsizetype start = 0;  // the source range it stands for
    qsizetype length = 0;

    bool operator==(const ShapedRun &) const = default;
};

struct ShapedParagraph
{
    enum class Kind { Runs, Heading };
    Kind kind = Kind::Runs;
    Qt::Alignment alignment = Qt::AlignJustify; // Runs only; laid out right to left
    QList<ShapedRun> runs;                      // Runs only
    QString heading;                            // Heading only: the text inside ⟨…⟩
    double spaceBelow = 0;                      // logical pixels (the basmala line's 4)
    qsizetype start = 0;                        // source range of the whole line
    qsizetype length = 0;
};

QString bodyFamily(QStringView fontSetting);
SpanStyle spanStyle(SpanRole role, QStringView fontSetting);

// Removes the blanks (spaces and no-break spaces) before every pause mark.
QString joinPauseMarks(QStringView text);
// Replaces the blanks before every pause mark by one no-break space.
QString pinPauseMarks(QStringView text);

// One line as one right-to-left paragraph. `offset` is where the line starts in the
// text it was cut from, so run positions refer to that text.
ShapedParagraph shapeRun(QStringView line, Qt::Alignment alignment, const ShapingOptions &options,
                         qsizetype offset = 0);

// The whole text: one paragraph, or one per non-blank line when it has line breaks
// or headings.
QList<ShapedParagraph> shapeParagraphs(QStringView text, Qt::Alignment alignment,
                                       const ShapingOptions &options);

// One plain line for list rows: no headings, no verse numbers, no line breaks.
QString previewText(QStringView text);

// What a screen reader is to read of shaped (or source) text: words and numbers only.
// An end-of-verse sign with its number becomes "(الآية ٣)" / "(verse 3)"; pause marks,
// ornaments and markup brackets go; no-break spaces become spaces; a footnote marker
// ⁽١⁾ reads "(١)". Line breaks are kept.
QString spokenText(QStringView text, bool english);
