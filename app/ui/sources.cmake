# Widgets shared by the pages: rows with a switch or a slider, choice chips, the undo
# snack bar, the page scroller, the modal veil, and the painted ornaments
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/ornamentshapes.h ${NURALIN_SUBDIR}/ornamentshapes.cpp
  ${NURALIN_SUBDIR}/ornamentrule.h ${NURALIN_SUBDIR}/ornamentrule.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/SwitchRow.qml
  ${NURALIN_SUBDIR}/qml/SettingsSwitch.qml
  ${NURALIN_SUBDIR}/qml/SliderRow.qml
  ${NURALIN_SUBDIR}/qml/ChoiceChip.qml
  ${NURALIN_SUBDIR}/qml/UndoSnackBar.qml
  ${NURALIN_SUBDIR}/qml/PageScroll.qml
  ${NURALIN_SUBDIR}/qml/ModalVeil.qml
  ${NURALIN_SUBDIR}/qml/PageScrollBar.qml
)
