// Frame times while the home page scrolls down and up with every tile animating, in a
// real window under Xvfb (software GL). Started elsewhere, it runs itself again under
// xvfb-run. Reports the work per frame (from the end of the animation step to the
// swapped buffer, basic render loop) and the interval between frames, each as
// median and 95th percentile, after one warm-up pass that paints every tile once.
#include "shell/approot.h"
#include "core/contentloader.h"
#include "core/fonts.h"
#include "core/progressstore.h"
#include "core/settingsstore.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QtCore/qtestsupport_core.h>

#include <algorithm>
#include <cstdio>
#include <vector>

extern void qml_register_types_Nuralin();

namespace {

const char *pageQml = R"(
import QtQuick
import Nuralin
Window {
    width: 860
    height: 820
    visible: true
    color: AppRoot.palette.background
    LayoutMirroring.enabled: !AppRoot.english
    LayoutMirroring.childrenInherit: true
    HomePage { anchors.fill: parent }
}
)";

double percentile(std::vector<double> v, double p)
{
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, size_t(p * (v.size() - 1) + 0.5))];
}

int runUnderXvfb(int argc, char **argv)
{
    QStringList args{"-a", "-s", "-screen 0 1280x1024x24", QString::fromLocal8Bit(argv[0])};
    for (int i = 1; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    qputenv("NURALIN_BENCH_IN_XVFB", "1");
    qputenv("QT_QPA_PLATFORM", "xcb");
    QProcess xvfb;
    xvfb.setProcessChannelMode(QProcess::ForwardedChannels);
    xvfb.start(QStringLiteral("xvfb-run"), args);
    if (!xvfb.waitForStarted()) {
        std::fprintf(stderr, "bench_home_scroll: xvfb-run is needed\n");
        return 1;
    }
    xvfb.waitForFinished(-1);
    return xvfb.exitCode();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("NURALIN_BENCH_IN_XVFB")) {
        QCoreApplication app(argc, argv);
        return runUnderXvfb(argc, argv);
    }
    // One thread for the whole frame, so the measured span holds all of its work.
    if (qEnvironmentVariableIsEmpty("QSG_RENDER_LOOP"))
        qputenv("QSG_RENDER_LOOP", "basic");
    if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        qputenv("XDG_RUNTIME_DIR", QByteArray("/tmp"));
    QGuiApplication app(argc, argv);
    const bool english = app.arguments().contains(QStringLiteral("--english"));
    const bool dark = app.arguments().contains(QStringLiteral("--dark"));

    registerFonts(QStringLiteral(NURALIN_SOURCE_DIR "/assets/fonts"));
    QFile file(QStringLiteral(NURALIN_SOURCE_DIR "/assets/data/dalmeer.json"));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const ContentLoadResult content = parseContent(file.readAll());
    if (!content.content)
        return 1;

    SettingsStore settings;
    ProgressStore progress;
    if (english)
        settings.set(QStringLiteral("lang"), QStringLiteral("en"));
    if (dark)
        settings.set(QStringLiteral("theme"), 2);
    QQuickStyle::setStyle(QStringLiteral("Material"));
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    qml_register_types_Nuralin();
    auto *root = engine.singletonInstance<AppRoot *>(qmlTypeId("Nuralin", 1, 0, "AppRoot"));
    root->attach(&settings, &progress, nullptr, content.content, true);

    QQmlComponent component(&engine);
    component.setData(pageQml, QUrl(QStringLiteral("qrc:/qt/qml/Nuralin/BenchHomeScroll.qml")));
    std::unique_ptr<QQuickWindow> window(qobject_cast<QQuickWindow *>(component.create()));
    if (!window) {
        std::fprintf(stderr, "%s\n", qPrintable(component.errorString()));
        return 1;
    }
    QQuickItem *scroller = window->findChild<QQuickItem *>(QStringLiteral("homeScroller"));
    if (!scroller)
        return 1;

    // The grid below the fold is built after the first frame: scroll only once the
    // whole page is there.
    QQuickItem *page = window->findChild<QQuickItem *>(QStringLiteral("homePage"));
    if (!page || !QTest::qWaitFor([page] { return page->property("gridWanted").toBool(); }, 5000)) {
        std::fprintf(stderr, "the home grid was never built\n");
        return 1;
    }
    QTest::qWait(200);

    constexpr qreal step = 12; // pixels a frame, a brisk wheel scroll
    const qreal bottom = scroller->property("contentHeight").toReal() - scroller->height();
    int passes = 0;     // half-way turns at either end
    qreal direction = 1;
    QElapsedTimer clock;
    clock.start();
    qint64 frameStart = -1;
    qint64 lastSwap = -1;
    std::vector<double> work;
    std::vector<double> intervals;
    constexpr int warmUpPasses = 2; // down and up once: every tile painted
    constexpr int measuredPasses = 4;

    QObject::connect(window.get(), &QQuickWindow::afterAnimating, [&] { frameStart = clock.nsecsElapsed(); });
    QObject::connect(window.get(), &QQuickWindow::frameSwapped, [&] {
        const qint64 now = clock.nsecsElapsed();
        if (passes >= warmUpPasses && frameStart >= 0) {
            work.push_back((now - frameStart) / 1e6);
            if (lastSwap >= 0)
                intervals.push_back((now - lastSwap) / 1e6);
        }
        lastSwap = now;
        qreal y = scroller->property("contentY").toReal() + direction * step;
        if (y >= bottom || y <= 0) {
            y = std::clamp(y, qreal(0), bottom);
            direction = -direction;
            if (++passes >= warmUpPasses + measuredPasses)
                QCoreApplication::quit();
        }
        scroller->setProperty("contentY", y);
    });
    app.exec();

    if (work.empty())
        return 1;
    std::printf("home page scroll, %s, %s theme, %d px a frame, %zu frames over %d passes of %.0f px (%s loop)\n",
                english ? "English" : "Arabic", dark ? "dark" : "light", int(step), work.size(), measuredPasses,
                bottom, qgetenv("QSG_RENDER_LOOP").constData());
    std::printf("  frame work:     median %6.2f ms, 95th percentile %6.2f ms (target: 95th below 16.7 ms)\n",
                percentile(work, 0.5), percentile(work, 0.95));
    std::printf("  frame interval: median %6.2f ms, 95th percentile %6.2f ms\n", percentile(intervals, 0.5),
                percentile(intervals, 0.95));
    return 0;
}
