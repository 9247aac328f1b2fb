// The stores under stress:
//  - loading 100,000 favourites (target: well under a second; a quadratic duplicate
//    check took about 11 s);
//  - counts that survive SIGKILL: a child process counts 100 rapid presses, each
//    acknowledged to the parent once the store has taken it, and is killed 100 ms
//    after the last; the parent reads the file and records how many presses were
//    lost. Target: none lost on an idle machine. On a loaded one the distribution
//    is what matters.
//
// Usage: bench_stores [runs]   (default 20 kill runs)

#include "core/progressstore.h"
#include "platform/preferencesstore.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr int presses = 100;
constexpr int pressGapMs = 15;  // a fast thumb on a key
constexpr int killAfterMs = 100;
constexpr qint64 itemId = 12;

[[noreturn]] void countInChild(const QString &path, int ackFd)
{
    int argc = 1;
    char name[] = "bench_stores_child";
    char *argv[] = {name, nullptr};
    QCoreApplication app(argc, argv);
    PreferencesStore prefs(path);
    prefs.load();
    ProgressStore progress([] { return QDate(2025, 3, 7); });
    progress.loadProgress(&prefs);
    for (int i = 1; i <= presses; ++i) {
        progress.setCount(itemId, i);
        const char ack = 1;
        if (::write(ackFd, &ack, 1) != 1)
            _exit(2);
        std::this_thread::sleep_for(std::chrono::milliseconds(pressGapMs));
    }
    // Stay alive until killed, as the program would.
    for (;;)
        ::pause();
}

int storedCount(const QString &path)
{
    PreferencesStore prefs(path);
    if (!prefs.load())
        return -1; // torn or unreadable: worse than any loss
    // Read back as the program reads it, on the day the child counted.
    ProgressStore progress([] { return QDate(2025, 3, 7); });
    progress.loadProgress(&prefs);
    return progress.countOf(itemId);
}

// One run into its own file: returns the presses the child acknowledged. The file is
// read back later, once the application object exists (the store's day watch is a timer).
int killRun(const QString &path)
{
    QFile::remove(path);
    int fds[2];
    if (::pipe(fds) != 0)
        return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        countInChild(path, fds[1]);
    }
    ::close(fds[1]);
    int acknowledged = 0;
    char ack;
    while (acknowledged < presses && ::read(fds[0], &ack, 1) == 1)
        ++acknowledged;
    std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs));
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    ::close(fds[0]);
    return acknowledged;
}

void favouritesLoad()
{
    QStringList favourites;
    favourites.reserve(100000);
    for (int i = 0; i < 100000; ++i)
        favourites.append(QString::number(i % 90000 + 1)); // some duplicates too
    PreferencesStore prefs {QString()};
    prefs.load();
    prefs.setTextList(QStringLiteral("fav"), favourites);

    QList<double> times;
    for (int run = 0; run < 5; ++run) {
        ProgressStore progress;
        QElapsedTimer timer;
        timer.start();
        progress.loadProgress(&prefs);
        times.append(timer.nsecsElapsed() / 1e6);
        if (progress.favourites().size() != 90000)
            std::printf("wrong favourites count %lld\n", qlonglong(progress.favourites().size()));
    }
    std::sort(times.begin(), times.end());
    std::printf("loading 100000 favourites: %.1f ms median of 5 (target < 200 ms)\n", times.at(2));
}

} // namespace

int main(int argc, char **argv)
{
    // Fork before any Qt object starts a thread.
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    QTemporaryDir dir(QStringLiteral("/tmp/bench_stores-XXXXXX"));
    const auto pathOf = [&dir](int run) { return dir.filePath(QStringLiteral("run%1.json").arg(run)); };
    QList<int> acknowledged;
    for (int run = 0; run < runs; ++run)
        acknowledged.append(killRun(pathOf(run)));

    QCoreApplication app(argc, argv);
    // Lost presses per run, or -1 when the file was unusable.
    QList<int> lost;
    for (int run = 0; run < runs; ++run) {
        const int stored = acknowledged.at(run) < 0 ? -1 : storedCount(pathOf(run));
        lost.append(stored < 0 ? -1 : acknowledged.at(run) - stored);
    }
    favouritesLoad();

    std::sort(lost.begin(), lost.end());
    const int unusable = int(std::count(lost.cbegin(), lost.cend(), -1));
    const int none = int(std::count(lost.cbegin(), lost.cend(), 0));
    std::printf("killed %d ms after the last of %d presses, %d runs: %d lost none, %d unusable files\n",
                killAfterMs, presses, runs, none, unusable);
    std::printf("presses lost per run (sorted):");
    for (int n : lost)
        std::printf(" %d", n);
    std::printf("\nmedian %d, worst %d (target on an idle machine: 0)\n", lost.at(lost.size() / 2), lost.last());
    return 0;
}
