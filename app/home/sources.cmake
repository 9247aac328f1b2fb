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
