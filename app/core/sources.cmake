list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/settingsstore.h ${NURALIN_SUBDIR}/settingsstore.cpp
  ${NURALIN_SUBDIR}/progressstore.h ${NURALIN_SUBDIR}/progressstore.cpp
  ${NURALIN_SUBDIR}/settingstypes.h
  ${NURALIN_SUBDIR}/bookcontent.h ${NURALIN_SUBDIR}/bookcontent.cpp
  ${NURALIN_SUBDIR}/collections.h ${NURALIN_SUBDIR}/collections.cpp
  ${NURALIN_SUBDIR}/contentloader.h ${NURALIN_SUBDIR}/contentloader.cpp
  ${NURALIN_SUBDIR}/contentschema.h ${NURALIN_SUBDIR}/contentschema.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/entry.cpp
  ${NURALIN_SUBDIR}/approot.h ${NURALIN_SUBDIR}/approot.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/Main.qml
  ${NURALIN_SUBDIR}/qml/ContentErrorScreen.qml
)
