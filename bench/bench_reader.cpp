// The reader on the longest chapter of the shipped book, in an offscreen window with
// the software renderer: time from creating the page to its first drawn frame, and
// time for one page turn (without the turn animation) to its next drawn frame. Also
// prints how many cards are alive at rest.
#include "core/approot.h"
#include "core/contentloader.h"
#include "core/fonts.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QSGRendererInterface>

#include <algorithm>
#include <cstdio>
#include <vector>

extern void qml_register_types_Nuralin();

namespace {

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

const char *host = R"(
import QtQuick
import QtQuick.Controls
import Nuralin
Window {
    width: 860
    height: 820
    visible: true
    LayoutMirroring.enabled: true
    LayoutMirroring.childrenInherit: true
    StackView {
        objectName: "stack"
        anchors.fill: parent
        Component.onCompleted: Navigator.stack = this
    }
    function open(ids) {
        return Navigator.stack.push(Qt.resolvedUrl("ReaderPage.qml"), { itemIds: ids, startIndex: 0, title: "bench" })
    }
    function close() { Navigator.stack.clear() }
}
)";

// Lets pending work (sizing, bindings, released cards) happen, then renders one frame
// and waits for it.
void frame(QQuickWindow *window)
{
    QCoreApplication::processEvents();
    (void)window->grabWindow();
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
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    registerFonts(QStringLiteral(NURALIN_SOURCE_DIR "/assets/fonts"));

    QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read the book\n");
        return 1;
    }
    const ContentLoadResult book = parseContent(file.readAll());
    if (!book.content) {
        std::fprintf(stderr, "the book does not parse: %s\n", qPrintable(book.error));
        return 1;
    }
    const Chapter *longest = nullptr;
    for (const Chapter &c : book.content->chapters) {
        if (!longest || c.items.size() > longest->items.size())
            longest = &c;
    }
    QVariantList ids;
    for (const DhikrItem &item : longest->items)
        ids.append(item.id);

    SettingsStore settings;
    settings.update([](Settings &s) { s.reduceMotion = true; }); // turns without the animation
    ProgressStore progress;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    qml_register_types_Nuralin();
    auto *root = engine.singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
    root->attach(&settings, &progress, nullptr, book.content, true);

    QQmlComponent component(&engine);
    component.setData(host, QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/BenchReader.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    frame(window.get());

    constexpr int runs = 9;
    std::vector<double> openMs;
    std::vector<double> turnMs;
    int alive = 0;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer t;
        t.start();
        QVariant page;
        QMetaObject::invokeMethod(window.get(), "open", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, ids));
        auto *reader = page.value<QQuickItem *>();
        if (!reader) {
            std::fprintf(stderr, "the reader did not open\n");
            return 1;
        }
        frame(window.get());
        openMs.push_back(t.nsecsElapsed() / 1e6);

        for (int i = 1; i < ids.size(); ++i) {
            QElapsedTimer turn;
            turn.start();
            QMetaObject::invokeMethod(reader, "goToPage", Q_ARG(QVariant, i));
            frame(window.get());
            turnMs.push_back(turn.nsecsElapsed() / 1e6);
            if (i == ids.size() / 2)
                alive = cardsAlive(reader);
        }
        QMetaObject::invokeMethod(window.get(), "close");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        frame(window.get());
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
