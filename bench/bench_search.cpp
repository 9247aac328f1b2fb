// Search over the whole shipped book: the per-keystroke cost of the cached search
// against the floor of one plain substring scan over texts folded in advance, with
// the search that folds everything on each call for reference.
//
// Usage: bench_search [content.json]   (default: the shipped assets/data/dalmeer.json)

#include "core/contentloader.h"
#include "search/search.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStringList>

#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

// Volatile makes each store an observable effect, so the optimiser cannot throw away the timed
// calls as unused work.
volatile qsizetype sink = 0;

// Median over `samples` samples of the mean time of `reps` calls, in microseconds.
double medianMicros(int samples, int reps, const std::function<qsizetype()> &call)
{
    QList<double> times;
    for (int s = 0; s < samples; ++s) {
        // One timer reading spans a whole batch of calls, which spreads the timer's own overhead
        // and resolution over them.
        QElapsedTimer timer;
        timer.start();
        for (int r = 0; r < reps; ++r)
            sink = sink + call();
        // Nanoseconds per batch become microseconds per call: 1,000,000 ns over 200 calls gives
        // 5.0. reps must not be 0.
        times.append(double(timer.nsecsElapsed()) / reps / 1000.0);
    }
    std::sort(times.begin(), times.end());
    // The callers pass 9 or 15 samples, so this index is the true middle (9 / 2 = 4, the fifth
    // value). At least one sample is needed.
    return times.at(times.size() / 2);
}

// Taken by value, so sorting leaves the caller's list in query order. For an even count this picks
// the upper middle value: index 10 of 20 queries.
double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.at(values.size() / 2);
}

// Every searched text, folded once and kept separately.
QStringList foldedTexts(const BookContent &content)
{
    QStringList texts;
    auto addSection = [&](const Chapter &c) {
        texts << normalizeForSearch(c.title);
        if (c.titleEn)
            texts << normalizeForSearch(*c.titleEn);
        for (const DhikrItem &it : c.items) {
            texts << normalizeForSearch(it.text);
            // Each verse translation is an entry of its own, so a match cannot run from one verse
            // into the next.
            for (const VerseTranslation &v : it.quranEn)
                texts << normalizeForSearch(v.t);
            // Appended without a check, so empty fields also count towards the printed number of
            // searched texts.
            texts << normalizeForSearch(it.textEn) << normalizeForSearch(it.translitEn);
        }
    };
    for (const Chapter &c : content.chapters)
        addSection(c);
    for (const Chapter &c : content.extrasById)
        addSection(c);
    return texts;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString path = args.size() > 1 ? args.at(1)
                                         : QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return 1;
    }
    const ContentLoadResult loaded = parseContent(file.readAll());
    if (!loaded.content) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(loaded.error));
        return 1;
    }
    // A reference into loaded, which therefore has to live as long as the index and the timed
    // calls use the book.
    const BookContent &book = *loaded.content;

    // Pairs with and without vowel marks exercise the folding; the single letter and the odd
    // strings vary how much matches.
    const QStringList queries{
        QStringLiteral("سبحان الله"), QStringLiteral("سُبْحَانَ اللَّهِ"),
        QStringLiteral("أعوذ بكلمات الله التامات"), QStringLiteral("اعوذ"),
        QStringLiteral("لا إله إلا الله"), QStringLiteral("لاَ إِلَهَ إِلاَّ اللَّهُ"),
        QStringLiteral("الحمد لله"), QStringLiteral("اللهم"), QStringLiteral("رب اغفر لي"),
        QStringLiteral("رحمة"), QStringLiteral("على"), QStringLiteral("الكرب"), QStringLiteral("النوم"),
        QStringLiteral("السفر"), QStringLiteral("sleep"), QStringLiteral("Allah"), QStringLiteral("forgive"),
        QStringLiteral("س"), QStringLiteral("zzqx"), QStringLiteral("ثثثثث"),
    };

    QElapsedTimer buildTimer;
    buildTimer.start();
    // Only the index construction falls inside this timing; the texts for the floor are folded
    // after the clock has been read.
    const SearchIndex index(book);
    const double buildMs = double(buildTimer.nsecsElapsed()) / 1e6;
    const QStringList texts = foldedTexts(book);
    qsizetype items = 0;
    for (const Chapter &c : book.chapters)
        items += c.items.size();
    for (const Chapter &c : book.extrasById)
        items += c.items.size();

    std::printf("book: %lld chapters, %lld extra sections, %lld remembrances, %lld searched texts\n",
                qint64(book.chapters.size()), qint64(book.extrasById.size()), qint64(items),
                qint64(texts.size()));
    std::printf("folding the book once for the cached search: %.2f ms\n\n", buildMs);
    std::printf("%-28s %6s %12s %12s %12s %8s\n", "query", "hits", "folds (us)", "cached (us)",
                "floor (us)", "ratio");

    QList<double> plainTimes, cachedTimes, floorTimes, ratios;
    for (const QString &query : queries) {
        const qsizetype hits = index.search(query).size();
        // Speeds are comparable only if both searches give the same result, so any difference ends
        // the run with status 1.
        if (searchBook(book, query) != index.search(query)) {
            std::fprintf(stderr, "the cached search differs for %s\n", qPrintable(query));
            return 1;
        }
        // The uncached search gets 9 x 5 = 45 timed calls per query, against 15 x 200 = 3000 for
        // each of the other two.
        const double plain = medianMicros(9, 5, [&] { return searchBook(book, query).size(); });
        const double cached = medianMicros(15, 200, [&] { return index.search(query).size(); });
        // The query is folded inside the timed call and every text is scanned. found counts texts,
        // not remembrances, so it may differ from the printed hits.
        const double floor = medianMicros(15, 200, [&] {
            const QString q = normalizeForSearch(query);
            qsizetype found = 0;
            for (const QString &text : texts)
                found += text.contains(q) ? 1 : 0;
            return found;
        });
        // A cached time of 30 us over a floor of 20 us gives 1.50.
        const double ratio = cached / floor;
        plainTimes << plain;
        cachedTimes << cached;
        floorTimes << floor;
        ratios << ratio;
        // The padding is done on the QString because printf counts bytes, and an Arabic letter
        // takes two in UTF-8, which would break the columns.
        std::printf("%s %6lld %12.1f %12.1f %12.1f %8.2f\n", qPrintable(query.leftJustified(28)), qint64(hits), plain,
                    cached, floor, ratio);
    }
    // The median ratio is taken over the per-query ratios, not from the two medians. The targets
    // are only printed; the exit status does not depend on them.
    std::printf("\nmedian per query: folds %.1f us, cached %.1f us, floor %.1f us; "
                "median ratio cached/floor %.2f, worst %.2f (target <= 2, and well under 16 ms)\n",
                median(plainTimes), median(cachedTimes), median(floorTimes), median(ratios),
                *std::max_element(ratios.begin(), ratios.end()));
    return 0;
}
