// loadContent on the shipped book against the floor of reading, hashing and parsing the
// same bytes with QJsonDocument.
#include "core/contentloader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// Takes a copy, so sorting leaves the caller's samples in run order. The vector must not be empty.
// For 15 samples index 7 is the true middle; an even count would give the upper of the two middle
// values.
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
    // Fetched before the loop, so its cost is in neither timed span. It stays the built-in digest
    // even when argv[1] names another file.
    const QByteArray digest = builtInContentDigest();
    constexpr int runs = 15;
    std::vector<double> floorMs, loadMs;
    for (int i = 0; i < runs; ++i) {
        QElapsedTimer t;
        t.start();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
            return 1;
        }
        const QByteArray bytes = f.readAll();
        // The volatile store gives the hash a use, so the work counts in the floor.
        volatile auto h = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).size();
        (void)h;
        const QJsonDocument doc = QJsonDocument::fromJson(bytes);
        if (!doc.isObject())
            return 1;
        floorMs.push_back(t.nsecsElapsed() / 1e6);

        // The load is timed right after the floor has read the same file, in every run, so both
        // medians come from interleaved samples.
        t.restart();
        ContentLoader loader(path, digest);
        const ContentLoadResult r = loader.load().result();
        if (!r.content) {
            std::fprintf(stderr, "load failed: %s\n", qPrintable(r.error));
            return 1;
        }
        // Read after result() has delivered the content, so the span includes creating the loader.
        // Nanoseconds over 1e6 are milliseconds: 2500000 becomes 2.5.
        loadMs.push_back(t.nsecsElapsed() / 1e6);
    }
    const double fl = median(floorMs), ld = median(loadMs);
    std::printf("loadContent   median %.2f ms\nfloor (read+sha256+QJsonDocument) median %.2f ms\nratio %.2f (target <= 1.5)\n",
                ld, fl, ld / fl);
    // The target is only printed: a load of 8 ms over a floor of 4 ms shows ratio 2.00 and still
    // exits with 0. Exit code 1 means that reading, parsing or loading failed.
    return 0;
}
