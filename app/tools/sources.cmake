list(APPEND CORE_SOURCES
)
list(APPEND APP_SOURCES
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/TasbeehPage.qml
  ${NURALIN_SUBDIR}/qml/ArticlesPage.qml
)
