// shapeParagraphs over every text of the shipped book (each item's text, wordings,
// remarks and older-print wordings), for both font settings; previewText over the
// item texts. Prints the median of several runs.
#include "core/contentloader.h"
#include "reading/shaping.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Sorts its own copy. With the 15 runs used here index 7 is the exact middle; an empty vector is
// not allowed.
double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json");
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const ContentLoadResult loaded = parseContent(f.readAll());
    if (!loaded.content) {
        std::fprintf(stderr, "load failed: %s\n", qPrintable(loaded.error));
        return 1;
    }

    // Two lists, because shaping is timed over all wordings and the preview over the item texts
    // alone.
    QStringList texts;
    QStringList itemTexts;
    for (const DhikrItem *item : loaded.content->itemsById) {
        itemTexts.append(item->text);
        texts.append(item->text);
        for (const AnnotatedText &a : item->alfaz)
            texts.append(a.text);
        for (const AnnotatedText &r : item->remarks)
            texts.append(r.text);
        for (const OlderSourceRef &o : item->older)
            texts.append(o.ar);
    }
    qsizetype units = 0;
    for (const QString &t : std::as_const(texts))
        units += t.size();

    // An odd number, so the median is a time that was really measured.
    constexpr int runs = 15;
    std::vector<double> schMs, amiriMs, previewMs;
    // Adds up the result sizes and decides the exit status, which keeps the compiler from dropping
    // the timed calls.
    qsizetype sink = 0;
    for (int i = 0; i < runs; ++i) {
        // Both fonts are timed within each run, so drift in machine speed touches both alike. The
        // first letter of the name selects the list that receives the time.
        for (const char16_t *font : {u"sch", u"amiri"}) {
            ShapingOptions options;
            options.font = QString::fromUtf16(font);
            // Started after the options are built, so one reading covers exactly one pass over all
            // texts.
            QElapsedTimer t;
            t.start();
            for (const QString &text : std::as_const(texts))
                sink += shapeParagraphs(text, Qt::AlignJustify, options).size();
            (font[0] == u's' ? schMs : amiriMs).push_back(t.nsecsElapsed() / 1e6);
        }
        QElapsedTimer t;
        t.start();
        for (const QString &text : std::as_const(itemTexts))
            sink += previewText(text).size();
        // Nanoseconds to milliseconds for the whole pass, not per item.
        previewMs.push_back(t.nsecsElapsed() / 1e6);
    }
    std::printf("texts %lld (%lld items, %lld UTF-16 units)\n", qlonglong(texts.size()),
                qlonglong(itemTexts.size()), qlonglong(units));
    std::printf("shapeParagraphs, whole book, font sch:   median %.3f ms\n", median(schMs));
    std::printf("shapeParagraphs, whole book, font amiri: median %.3f ms\n", median(amiriMs));
    std::printf("previewText, every item:                 median %.3f ms\n", median(previewMs));
    // A sum of zero means that no call produced anything, and the run counts as failed.
    return sink > 0 ? 0 : 1;
}
