// The reader on the longest chapter of the shipped book, in an offscreen window with
// the software renderer: time from creating the page to its first drawn frame, and
// time for one page turn (without the turn animation) to its next drawn frame. Also
// prints how many cards are alive at rest.
#include "readerbench.h"

#include <QElapsedTimer>

#include <algorithm>
#include <vector>

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Delegates are not QObject children of the page, so count them in the visual tree.
int countCards(const QQuickItem *item)
{
    int n = item->objectName() == QLatin1String("dhikrCard") ? 1 : 0;
    const auto children = item->childItems();
    for (const QQuickItem *child : children)
        n += countCards(child);
    return n;
}

// Only the open reader's cards. The view releases cards with deleteLater, and this
// loop runs no event loop, so flush those deletions before counting.
int cardsAlive(QQuickItem *reader)
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return countCards(reader);
}

} // namespace

int main(int argc, char **argv)
{
    prepareReaderBench();
    QGuiApplication app(argc, argv);
    ReaderBench bench;
    if (!bench.start())
        return 1;
    const Chapter *longest = nullptr;
    for (const Chapter &c : bench.book->chapters) {
        if (!longest || c.items.size() > longest->items.size())
            longest = &c;
    }
    QVariantList ids;
    for (const DhikrItem &item : longest->items)
        ids.append(item.id);

    constexpr int runs = 9;
    std::vector<double> openMs;
    std::vector<double> turnMs;
    int alive = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        QQuickItem *reader = bench.open(ids, QStringLiteral("bench"));
        if (!reader) {
            std::fprintf(stderr, "the reader did not open\n");
            return 1;
        }
        bench.frame();
        openMs.push_back(t.nsecsElapsed() / 1e6);

        for (int i = 1; i < ids.size(); ++i) {
            QElapsedTimer turn;
            turn.start();
            QMetaObject::invokeMethod(reader, "goToPage", Q_ARG(QVariant, i));
            bench.frame();
            turnMs.push_back(turn.nsecsElapsed() / 1e6);
            if (i == ids.size() / 2)
                alive = cardsAlive(reader);
        }
        bench.close();
        bench.frame();
    }

    std::printf("reader on chapter %lld (%lld remembrances), 860 x 820, software renderer\n",
                qlonglong(longest->num), qlonglong(longest->items.size()));
    std::printf("open to first frame: median %.1f ms (min %.1f, max %.1f) over %d runs\n", median(openMs),
                *std::min_element(openMs.begin(), openMs.end()),
                *std::max_element(openMs.begin(), openMs.end()), runs);
    std::printf("page turn to next frame: median %.1f ms (max %.1f) over %zu turns\n", median(turnMs),
                *std::max_element(turnMs.begin(), turnMs.end()), turnMs.size());
    std::printf("cards alive at rest mid-chapter: %d\n", alive);
    return 0;
}
