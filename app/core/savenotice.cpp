#include "savenotice.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>

SaveNotice::SaveNotice(QObject *parent)
    : QObject(parent)
{
}

void SaveNotice::watch(PreferencesStore *prefs)
{
    m_prefs = prefs;
    if (!prefs)
        return;
    connect(prefs, &PreferencesStore::writeFailed, this, &SaveNotice::report);
    connect(prefs, &PreferencesStore::saved, this, &SaveNotice::saved);
    if (prefs->isLoaded() && !prefs->load())
        damaged(prefs->damagedFilePath());
}

QString SaveNotice::textFor(SaveProblem problem, const QString &reason, bool english)
{
    QString what;
    switch (problem) {
    case SaveProblem::DiskFull:
        what = english ? QStringLiteral("the disk is full") : QStringLiteral("القرص ممتلئ");
        break;
    case SaveProblem::NotAllowed:
        what = english ? QStringLiteral("writing to the settings folder is not permitted")
                       : QStringLiteral("الكتابة في مجلد الإعدادات غير مسموح بها");
        break;
    case SaveProblem::FolderUnusable:
        what = english ? QStringLiteral("the settings folder cannot be used")
                       : QStringLiteral("تعذّر استخدام مجلد الإعدادات");
        break;
    case SaveProblem::Other:
        if (english)
            what = reason.isEmpty() ? QStringLiteral("the file could not be written") : reason;
        else
            what = QStringLiteral("تعذّرت الكتابة على القرص");
        break;
    }
    return english ? QStringLiteral("Your changes cannot be saved: %1").arg(what)
                   : QStringLiteral("لا يمكن حفظ تغييراتك: %1").arg(what);
}

QString SaveNotice::damagedTextFor(const QString &keptAs, bool english)
{
    const QString path = QDir::toNativeSeparators(keptAs);
    if (english) {
        return path.isEmpty()
                ? QStringLiteral("Your stored preferences could not be read, and the defaults are in use.")
                : QStringLiteral("Your stored preferences could not be read. They were kept aside as %1, "
                                 "and the defaults are in use.").arg(path);
    }
    // The path reads left to right inside the Arabic sentence (isolated, so its
    // slashes and dots stay where they are).
    return path.isEmpty()
            ? QStringLiteral("تعذّرت قراءة تفضيلاتك المحفوظة، وتُستخدم الآن الإعدادات الافتراضية.")
            : QStringLiteral("تعذّرت قراءة تفضيلاتك المحفوظة، فحُفظت جانبًا باسم \u2066%1\u2069، "
                             "وتُستخدم الآن الإعدادات الافتراضية.").arg(path);
}

QString SaveNotice::text() const
{
    if (m_saveShown)
        return textFor(m_problem, m_reason, m_english);
    if (m_damagedShown)
        return damagedTextFor(m_damagedPath, m_english);
    return {};
}

QString SaveNotice::dismissText() const
{
    return m_english ? QStringLiteral("Dismiss") : QStringLiteral("إغلاق");
}

QString SaveNotice::closingText() const
{
    return textFor(m_problem, m_reason, m_english)
            + (m_english ? QStringLiteral(". If you close now, they will be lost.")
                         : QStringLiteral(". إن أغلقت الآن فستضيع."));
}

QString SaveNotice::retryText() const
{
    return m_english ? QStringLiteral("Try again") : QStringLiteral("أعد المحاولة");
}

QString SaveNotice::closeAnywayText() const
{
    return m_english ? QStringLiteral("Close without saving") : QStringLiteral("أغلق دون حفظ");
}

void SaveNotice::setEnglish(bool english)
{
    if (m_english == english)
        return;
    m_english = english;
    emit changed();
}

void SaveNotice::report(const QString &reason, SaveProblem problem)
{
    // A full disk fails every retry too: one message per run of failures, which
    // stays until the user dismisses it or a save succeeds.
    if (m_failing)
        return;
    m_failing = true;
    m_saveShown = true;
    m_reason = reason;
    m_problem = problem;
    emit changed();
}

void SaveNotice::saved()
{
    if (!m_failing)
        return;
    // What the bar said is no longer true; the next failure speaks again.
    m_failing = false;
    m_saveShown = false;
    emit changed();
}

void SaveNotice::damaged(const QString &keptAs)
{
    m_damagedPath = keptAs;
    m_damagedShown = true;
    emit changed();
}

void SaveNotice::reportScheduleFailure(const QString &reason)
{
    report(reason);
}

void SaveNotice::dismiss()
{
    if (m_saveShown)
        m_saveShown = false;
    else if (m_damagedShown)
        m_damagedShown = false;
    else
        return;
    emit changed();
}

bool SaveNotice::mayClose()
{
    if (m_closeAnyway || !m_prefs || m_prefs->saveNow())
        return true;
    // The failure of that last attempt is still queued for the store's thread; the
    // question about to be asked names it.
    QCoreApplication::sendPostedEvents(m_prefs, QEvent::MetaCall);
    return false;
}
