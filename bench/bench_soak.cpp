// Memory over a long session: every chapter of the shipped book opened in the reader
// and paged to its end, with 50 theme and language switches along the way, in an
// offscreen window with the software renderer. Prints the resident memory after the
// first chapter and at the end, and the growth between them.
#include "readerbench.h"

#include <QElapsedTimer>

#include <algorithm>

namespace {

long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    prepareReaderBench();
    QGuiApplication app(argc, argv);
    ReaderBench bench;
    if (!bench.start())
        return 1;
    SettingsStore &settings = bench.settings;

    const auto &chapters = bench.book->chapters;
    const int switches = 50;
    const qsizetype switchEvery = std::max<qsizetype>(1, chapters.size() / switches);
    const ReadingTheme themes[] = {ReadingTheme::Night, ReadingTheme::Paper, ReadingTheme::Day};
    int switched = 0;
    long afterFirst = 0;
    int pages = 0;
    QElapsedTimer clock;
    clock.start();
    for (qsizetype c = 0; c < chapters.size(); ++c) {
        QVariantList ids;
        for (const DhikrItem &item : chapters[c].items)
            ids.append(item.id);
        if (ids.isEmpty())
            continue;
        QQuickItem *reader = bench.open(ids, chapters[c].title);
        if (!reader) {
            std::fprintf(stderr, "the reader did not open chapter %lld\n", qlonglong(chapters[c].num));
            return 1;
        }
        bench.frame();
        for (int i = 1; i < ids.size(); ++i) {
            QMetaObject::invokeMethod(reader, "goToPage", Q_ARG(QVariant, i));
            bench.frame();
            ++pages;
        }
        if (switched < switches && c % switchEvery == 0) {
            const int n = switched++;
            settings.update([&](Settings &s) {
                if (n % 2 == 0)
                    s.theme = themes[(n / 2) % 3];
                else
                    s.lang = s.lang == QLatin1String("en") ? QStringLiteral("ar") : QStringLiteral("en");
            });
            bench.frame();
        }
        bench.close();
        bench.frame();
        if (c == 0)
            afterFirst = residentKb();
    }
    while (switched < switches) { // a book with fewer chapters than switches
        const int n = switched++;
        settings.update([&](Settings &s) { s.theme = themes[n % 3]; });
        bench.frame();
    }
    const long atEnd = residentKb();
    std::printf("soak: %lld chapters read to their end (%d page turns), %d theme and language switches, %.0f s\n",
                qlonglong(chapters.size()), pages, switched, clock.elapsed() / 1000.0);
    std::printf("resident memory: %ld kB after the first chapter, %ld kB at the end, growth %.1f %% (target <= 10 %%)\n",
                afterFirst, atEnd, afterFirst > 0 ? 100.0 * (atEnd - afterFirst) / afterFirst : 0.0);
    return 0;
}
