#pragma once

#include "platform/haptics.h"

#include <QList>

// Haptics for tests: remembers every pulse in order.
class RecordingHaptics final : public Haptics
{
public:
    explicit RecordingHaptics(QList<HapticKind> *log) : m_log(log) {}
    void pulse(HapticKind kind) override { m_log->append(kind); }

private:
    QList<HapticKind> *m_log;
};
