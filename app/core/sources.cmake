list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/settingstypes.h
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/entry.cpp
  ${NURALIN_SUBDIR}/approot.h ${NURALIN_SUBDIR}/approot.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/Main.qml
  ${NURALIN_SUBDIR}/qml/ContentErrorScreen.qml
)
