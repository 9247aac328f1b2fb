list(APPEND CORE_SOURCES
)
list(APPEND APP_SOURCES
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/TasbeehPage.qml
  ${NURALIN_SUBDIR}/qml/ArticlesPage.qml
)

# Search and the tasbeeh counter
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/search.h ${NURALIN_SUBDIR}/search.cpp
  ${NURALIN_SUBDIR}/tasbeeh.h ${NURALIN_SUBDIR}/tasbeeh.cpp
)
list(APPEND APP_SOURCES
)

# Views of search, the tasbeeh counter, the articles, the Names and the collections
list(APPEND CORE_SOURCES
)
list(APPEND APP_SOURCES
)
list(APPEND APP_QML
)
