# The settings screen: the editor the cards write through and every card of the screen,
# those of the features (reminders, updates) included; the features keep the widgets and
# models their cards use.
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/sliderscale.h ${NURALIN_SUBDIR}/sliderscale.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/settingseditor.h ${NURALIN_SUBDIR}/settingseditor.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/SettingsScreen.qml
  ${NURALIN_SUBDIR}/qml/SettingsCard.qml
  ${NURALIN_SUBDIR}/qml/SettingsLinkRow.qml
  ${NURALIN_SUBDIR}/qml/SettingsReadingCard.qml
  ${NURALIN_SUBDIR}/qml/SettingsAppearanceCard.qml
  ${NURALIN_SUBDIR}/qml/AccentSwatch.qml
  ${NURALIN_SUBDIR}/qml/SettingsAccessibilityCard.qml
  ${NURALIN_SUBDIR}/qml/RemindersCard.qml
  ${NURALIN_SUBDIR}/qml/UpdatesTile.qml
)
