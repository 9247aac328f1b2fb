/*
 * Turns shaped text into short strings, so that a test table can compare whole paragraphs at once
 * and a mismatch is readable. describeParagraphs joins the alignment letter with the runs from
 * describeRuns, and nb() prepares expected strings that contain no-break spaces.
 */
#pragma once

#include "reading/shaping.h"

#include <QStringList>

// Readable one-line forms of shaped output, so tables can state expectations compactly:
// a run is "role=text", a paragraph "J|role=text|…" (alignment letter) or "H=heading".

inline QString roleName(SpanRole role)
{
    switch (role) {
    case SpanRole::Body:
        return QStringLiteral("body");
    case SpanRole::Narration:
        return QStringLiteral("narration");
    case SpanRole::Verse:
        return QStringLiteral("verse");
    case SpanRole::VerseBracket:
        return QStringLiteral("bracket");
    case SpanRole::PauseMark:
        return QStringLiteral("pause");
    case SpanRole::AyahEnd:
        return QStringLiteral("ayah");
    case SpanRole::FootnoteMarker:
        return QStringLiteral("footnote");
    case SpanRole::RepeatNote:
        return QStringLiteral("repeat");
    }
    // Reached for a value with no case above; the "?" then appears in the compared string instead
    // of passing as a known role.
    return QStringLiteral("?");
}

inline QStringList describeRuns(const QList<ShapedRun> &runs)
{
    QStringList out;
    for (const ShapedRun &run : runs)
        out.append(roleName(run.role) + u'=' + run.text);
    return out;
}

inline QString alignmentLetter(Qt::Alignment a)
{
    // The mask drops vertical flags, so AlignRight combined with AlignVCenter still gives "R". Two
    // horizontal flags together match no case and give "?".
    switch (int(a & Qt::AlignHorizontal_Mask)) {
    case Qt::AlignJustify:
        return QStringLiteral("J");
    case Qt::AlignHCenter:
        return QStringLiteral("C");
    case Qt::AlignRight:
        return QStringLiteral("R");
    case Qt::AlignLeft:
        return QStringLiteral("L");
    }
    return QStringLiteral("?");
}

inline QStringList describeParagraphs(const QList<ShapedParagraph> &paragraphs)
{
    QStringList out;
    for (const ShapedParagraph &p : paragraphs) {
        // A heading is described by its text alone; its alignment and runs are left out, so tables
        // cannot check them.
        if (p.kind == ShapedParagraph::Kind::Heading) {
            out.append(QStringLiteral("H=") + p.heading);
            continue;
        }
        // A justified paragraph with two runs becomes "J|body=abc|verse=def"; one without runs is
        // just "J".
        QStringList parts{alignmentLetter(p.alignment)};
        parts += describeRuns(p.runs);
        out.append(parts.join(u'|'));
    }
    return out;
}

// Sentinel for readable tables: "·" stands for a no-break space.
inline QString nb(QString s)
{
    // Works on the by-value copy, so the caller's string is unchanged.
    return s.replace(u'·', u'\u00A0');
}

inline QStringList nb(QStringList list)
{
    for (QString &s : list)
        s = nb(s);
    return list;
}
