# Self-update: the signed manifest, the bounded fetch, the verified download (pure
# logic over the HTTP and process seams), and the controller and view the screens use.
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/updateconfig.h ${NURALIN_SUBDIR}/updateconfig.cpp
  ${NURALIN_SUBDIR}/updatemanifest.h ${NURALIN_SUBDIR}/updatemanifest.cpp
  ${NURALIN_SUBDIR}/updatestate.h
  ${NURALIN_SUBDIR}/updatetexts.h ${NURALIN_SUBDIR}/updatetexts.cpp
  ${NURALIN_SUBDIR}/installerfile.h ${NURALIN_SUBDIR}/installerfile.cpp
  ${NURALIN_SUBDIR}/updatefetch.h ${NURALIN_SUBDIR}/updatefetch.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/updatecontroller.h ${NURALIN_SUBDIR}/updatecontroller.cpp
  ${NURALIN_SUBDIR}/updateview.h ${NURALIN_SUBDIR}/updateview.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/UpdateBanner.qml
  ${NURALIN_SUBDIR}/qml/UpdateCard.qml
)
