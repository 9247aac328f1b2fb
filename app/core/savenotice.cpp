#include "savenotice.h"

SaveNotice::SaveNotice(QObject *parent)
    : QObject(parent)
{
}

QString SaveNotice::textFor(const QString &reason, bool english)
{
    return english ? QStringLiteral("Your changes cannot be saved: %1").arg(reason)
                   : QStringLiteral("لا يمكن حفظ تغييراتك: %1").arg(reason);
}

QString SaveNotice::dismissText() const
{
    return m_english ? QStringLiteral("Dismiss") : QStringLiteral("إغلاق");
}

void SaveNotice::setEnglish(bool english)
{
    if (m_english == english)
        return;
    m_english = english;
    emit changed();
}

void SaveNotice::report(const QString &reason)
{
    // Only the first failure speaks: a full disk fails every later save too, and
    // one message that stays is enough.
    if (m_reported)
        return;
    m_reported = true;
    m_shown = true;
    m_reason = reason;
    emit changed();
}

void SaveNotice::reportScheduleFailure(const QString &reason)
{
    report(reason);
}

void SaveNotice::dismiss()
{
    if (!m_shown)
        return;
    m_shown = false;
    emit changed();
}
