# Daily reminders: the plan and the scheduler, the time texts, and the schedule file
# the Linux notification service (platform/linux) hands to the reminder agent.
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/reminderplan.h ${NURALIN_SUBDIR}/reminderplan.cpp
  ${NURALIN_SUBDIR}/reminderidentity.h
  ${NURALIN_SUBDIR}/timeofdaytext.h ${NURALIN_SUBDIR}/timeofdaytext.cpp
  ${NURALIN_SUBDIR}/reminderschedulefile.h ${NURALIN_SUBDIR}/reminderschedulefile.cpp
  ${NURALIN_SUBDIR}/reminderdelivery.h ${NURALIN_SUBDIR}/reminderdelivery.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/reminderscheduler.h ${NURALIN_SUBDIR}/reminderscheduler.cpp
  ${NURALIN_SUBDIR}/timepickerstate.h ${NURALIN_SUBDIR}/timepickerstate.cpp
  ${NURALIN_SUBDIR}/reminderrowtext.h ${NURALIN_SUBDIR}/reminderrowtext.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/RemindersCard.qml
  ${NURALIN_SUBDIR}/qml/ReminderRow.qml
  ${NURALIN_SUBDIR}/qml/TimePickerDialog.qml
  ${NURALIN_SUBDIR}/qml/ClockDial.qml
)
