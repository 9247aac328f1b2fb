// Memory over a long session: every chapter of the shipped book opened in the reader
// and paged to its end, with 50 theme and language switches along the way, in an
// offscreen window with the software renderer. Prints the resident memory after the
// first chapter and at the end, and the growth between them.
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

#include <cstdio>

extern void qml_register_types_Nuralin();

namespace {

const char *host = R"(
import QtQuick
import QtQuick.Controls
import Nuralin
Window {
    width: 860
    height: 820
    visible: true
    color: AppRoot.palette.background
    LayoutMirroring.enabled: !AppRoot.english
    LayoutMirroring.childrenInherit: true
    StackView {
        objectName: "stack"
        anchors.fill: parent
        Component.onCompleted: Navigator.stack = this
    }
    function open(ids, title) {
        return Navigator.stack.push(Qt.resolvedUrl("ReaderPage.qml"), { itemIds: ids, startIndex: 0, title: title })
    }
    function close() { Navigator.stack.clear() }
}
)";

void frame(QQuickWindow *window)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    (void)window->grabWindow();
}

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

    SettingsStore settings;
    // Turns without the page animation; the theme fade is what a switch costs.
    settings.update([](Settings &s) { s.reduceMotion = true; });
    ProgressStore progress;
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    qml_register_types_Nuralin();
    auto *root = engine.singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
    root->attach(&settings, &progress, nullptr, book.content, true);

    QQmlComponent component(&engine);
    component.setData(host, QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/BenchSoak.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    frame(window.get());

    const auto &chapters = book.content->chapters;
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
        QVariant page;
        QMetaObject::invokeMethod(window.get(), "open", Q_RETURN_ARG(QVariant, page), Q_ARG(QVariant, ids),
                                  Q_ARG(QVariant, chapters[c].title));
        auto *reader = page.value<QQuickItem *>();
        if (!reader) {
            std::fprintf(stderr, "the reader did not open chapter %lld\n", qlonglong(chapters[c].num));
            return 1;
        }
        frame(window.get());
        for (int i = 1; i < ids.size(); ++i) {
            QMetaObject::invokeMethod(reader, "goToPage", Q_ARG(QVariant, i));
            frame(window.get());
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
            frame(window.get());
        }
        QMetaObject::invokeMethod(window.get(), "close");
        frame(window.get());
        if (c == 0)
            afterFirst = residentKb();
    }
    while (switched < switches) { // a book with fewer chapters than switches
        const int n = switched++;
        settings.update([&](Settings &s) { s.theme = themes[n % 3]; });
        frame(window.get());
    }
    const long atEnd = residentKb();
    std::printf("soak: %lld chapters read to their end (%d page turns), %d theme and language switches, %.0f s\n",
                qlonglong(chapters.size()), pages, switched, clock.elapsed() / 1000.0);
    std::printf("resident memory: %ld kB after the first chapter, %ld kB at the end, growth %.1f %% (target <= 10 %%)\n",
                afterFirst, atEnd, afterFirst > 0 ? 100.0 * (atEnd - afterFirst) / afterFirst : 0.0);
    return 0;
}
