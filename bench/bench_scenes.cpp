// Time to paint each scene at tile size 800 × 160 (median of several runs), the
// cost of one animation step of a moving tile (what a running tile pays per new t),
// and with --save DIR one PNG per scene, light and dark, Arabic and English layout.
#include "home/sceneitem.h"
#include "home/scenepainter.h"

#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double paintMs(const QString &key, bool dark, double t, QImage &target)
{
    target.fill(Qt::transparent);
    QElapsedTimer clock;
    clock.start();
    QPainter p(&target);
    paintScene(p, key, dark, t, target.size());
    p.end();
    return clock.nsecsElapsed() / 1e6;
}

double median(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QSize size(800, 160);
    QStringList keys = sceneKeys();
    keys << QStringLiteral("unknown-key");

    const int saveAt = args.indexOf(QStringLiteral("--save"));
    if (saveAt > 0) {
        const QString dir = args.value(saveAt + 1, QStringLiteral("/tmp/scenes"));
        QDir().mkpath(dir);
        const double t = args.contains(QStringLiteral("--t1")) ? 1.0 : 0.0;
        for (const QString &key : std::as_const(keys)) {
            for (bool dark : {false, true}) {
                for (bool mirrored : {false, true}) {
                    QImage image(size, QImage::Format_ARGB32_Premultiplied);
                    image.fill(Qt::transparent);
                    QPainter p(&image);
                    paintScene(p, key, dark, t, size, mirrored);
                    p.end();
                    image.save(QStringLiteral("%1/%2-%3%4.png")
                                   .arg(dir, key, dark ? QStringLiteral("dark") : QStringLiteral("light"),
                                        mirrored ? QStringLiteral("-en") : QString()));
                }
            }
        }
        std::printf("saved %lld scenes in %s\n", qlonglong(keys.size()), qPrintable(dir));
        return 0;
    }

    constexpr int runs = 15;
    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    for (const QString &key : std::as_const(keys))
        paintMs(key, false, 0.3, target); // warm up caches and lazy tables

    std::printf("scene paint time at %dx%d, median of %d runs (light / dark)\n", size.width(), size.height(),
                runs);
    QString slowest;
    double slowestMs = -1;
    double total = 0;
    for (const QString &key : std::as_const(keys)) {
        std::vector<double> light, dark;
        for (int i = 0; i < runs; ++i) {
            const double t = double(i) / runs;
            light.push_back(paintMs(key, false, t, target));
            dark.push_back(paintMs(key, true, t, target));
        }
        const double l = median(light);
        const double d = median(dark);
        std::printf("  %-12s %6.2f ms  %6.2f ms\n", qPrintable(key), l, d);
        total += l;
        if (std::max(l, d) > slowestMs) {
            slowestMs = std::max(l, d);
            slowest = key;
        }
    }
    std::printf("slowest scene: %s, %.2f ms; all %lld scenes (light) %.2f ms\n", qPrintable(slowest), slowestMs,
                qlonglong(keys.size()), total);

    // An animation step of a moving compact tile: its fixed layers are kept, only the
    // moving element is painted between them, into the tile's own picture.
    std::printf("animation step of a moving tile at 414x135, median of %d steps\n", runs);
    const QSizeF tile(414, 135);
    for (const QString &key : std::as_const(keys)) {
        if (!sceneMoves(key))
            continue;
        // The item's own picture: cleared and painted again at each step, as the item does.
        QImage picture(tile.toSize(), QImage::Format_ARGB32_Premultiplied);
        SceneLayerCache cache;
        auto step = [&](double t) {
            picture.fill(Qt::transparent);
            QPainter painter(&picture);
            cache.paint(painter, key, false, t, tile, 1, false);
        };
        step(0);
        step(0.5 / 336); // the second picture of a look builds the layers
        std::vector<double> steps;
        for (int i = 1; i <= runs; ++i) {
            QElapsedTimer clock;
            clock.start();
            step(double(i) / 336);
            steps.push_back(clock.nsecsElapsed() / 1e6);
        }
        std::printf("  %-12s %6.3f ms\n", qPrintable(key), median(steps));
    }
    return 0;
}
