#include "savenotice.h"

#include "core/uitext.h"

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

namespace {
constexpr UiTexts ui {"SaveNotice"};
}

QString SaveNotice::textFor(SaveProblem problem, const QString &reason, bool english)
{
    const UiLanguage language = uiLanguage(english);
    QString what;
    switch (problem) {
    case SaveProblem::DiskFull:
        what = ui(language, QT_TRANSLATE_NOOP("SaveNotice", "the disk is full"));
        break;
    case SaveProblem::NotAllowed:
        what = ui(language, QT_TRANSLATE_NOOP("SaveNotice", "writing to the settings folder is not permitted"));
        break;
    case SaveProblem::FolderUnusable:
        what = ui(language, QT_TRANSLATE_NOOP("SaveNotice", "the settings folder cannot be used"));
        break;
    case SaveProblem::Other:
        // The system's reason is English: other languages get the plain words.
        what = english && !reason.isEmpty() ? reason
                                            : ui(language, QT_TRANSLATE_NOOP("SaveNotice", "the file could not be written"));
        break;
    }
    return ui(language, QT_TRANSLATE_NOOP("SaveNotice", "Your changes cannot be saved: %1")).arg(what);
}

QString SaveNotice::damagedTextFor(const QString &keptAs, bool english)
{
    const UiLanguage language = uiLanguage(english);
    if (keptAs.isEmpty())
        return ui(language, QT_TRANSLATE_NOOP("SaveNotice", "Your stored preferences could not be read, and the defaults are in use."));
    // In a right-to-left sentence the path reads left to right, isolated, so its
    // slashes and dots stay where they are.
    QString path = QDir::toNativeSeparators(keptAs);
    if (!english)
        path = QChar(0x2066) + path + QChar(0x2069);
    return ui(language, QT_TRANSLATE_NOOP("SaveNotice", "Your stored preferences could not be read. They were kept aside as %1, "
                                                        "and the defaults are in use."))
            .arg(path);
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
    return ui(uiLanguage(m_english), QT_TRANSLATE_NOOP("SaveNotice", "Dismiss"));
}

QString SaveNotice::closingText() const
{
    return ui(uiLanguage(m_english), QT_TRANSLATE_NOOP("SaveNotice", "%1. If you close now, they will be lost."))
            .arg(textFor(m_problem, m_reason, m_english));
}

QString SaveNotice::retryText() const
{
    return ui(uiLanguage(m_english), QT_TRANSLATE_NOOP("SaveNotice", "Try again"));
}

QString SaveNotice::closeAnywayText() const
{
    return ui(uiLanguage(m_english), QT_TRANSLATE_NOOP("SaveNotice", "Close without saving"));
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
