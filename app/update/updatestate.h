#pragma once

#include <QObject>

namespace UpdateStates {
Q_NAMESPACE
// The phase of the one update controller, in declaration order.
enum class UpdateState { idle, checking, available, downloading, ready, failed, upToDate };
Q_ENUM_NS(UpdateState)
}
using UpdateState = UpdateStates::UpdateState;
