# Daily reminders: the plan and the scheduler, the time texts and the time picker. The
# agent (agent/) is its own program, built in app/CMakeLists.txt; the card that turns the
# reminders on lives with the other cards of the settings screen (settings/).
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/reminderplan.h ${NURALIN_SUBDIR}/reminderplan.cpp
  ${NURALIN_SUBDIR}/reminderidentity.h
  ${NURALIN_SUBDIR}/periodicset.h ${NURALIN_SUBDIR}/periodicset.cpp
  ${NURALIN_SUBDIR}/timeofdaytext.h ${NURALIN_SUBDIR}/timeofdaytext.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/reminderscheduler.h ${NURALIN_SUBDIR}/reminderscheduler.cpp
  ${NURALIN_SUBDIR}/timepickerstate.h ${NURALIN_SUBDIR}/timepickerstate.cpp
  ${NURALIN_SUBDIR}/reminderrowtext.h ${NURALIN_SUBDIR}/reminderrowtext.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/ReminderRow.qml
  ${NURALIN_SUBDIR}/qml/PeriodicReminderRows.qml
  ${NURALIN_SUBDIR}/qml/TimePickerDialog.qml
  ${NURALIN_SUBDIR}/qml/ClockDial.qml
)
