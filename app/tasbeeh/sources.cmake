# The tasbeeh counter: its phrases and counts, the painted dial and the page
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/tasbeeh.h ${NURALIN_SUBDIR}/tasbeeh.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/tasbeehmodel.h ${NURALIN_SUBDIR}/tasbeehmodel.cpp
  ${NURALIN_SUBDIR}/tasbeehdial.h ${NURALIN_SUBDIR}/tasbeehdial.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/TasbeehPage.qml
  ${NURALIN_SUBDIR}/qml/TasbeehChip.qml
  ${NURALIN_SUBDIR}/qml/TasbeehCountingArea.qml
)
