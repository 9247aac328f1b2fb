list(APPEND CORE_SOURCES
)
list(APPEND APP_SOURCES
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/HomeShell.qml
  ${NURALIN_SUBDIR}/qml/NavigationBar.qml
  ${NURALIN_SUBDIR}/qml/NavigationButton.qml
  ${NURALIN_SUBDIR}/qml/HomePage.qml
  ${NURALIN_SUBDIR}/qml/IndexPage.qml
)

# Painted time-of-day scenes
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/scenepainter.h ${NURALIN_SUBDIR}/scenepainter.cpp
  ${NURALIN_SUBDIR}/sceneelements.h ${NURALIN_SUBDIR}/scenesky.cpp ${NURALIN_SUBDIR}/scenemotifs.cpp
  ${NURALIN_SUBDIR}/scenerandom.h
  ${NURALIN_SUBDIR}/sceneitem.h ${NURALIN_SUBDIR}/sceneitem.cpp
)

# Home screen and chapter index
list(APPEND CORE_SOURCES
)
list(APPEND APP_SOURCES
)
list(APPEND APP_QML
)
