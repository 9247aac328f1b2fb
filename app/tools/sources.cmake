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
  ${NURALIN_SUBDIR}/searchmodel.h ${NURALIN_SUBDIR}/searchmodel.cpp
  ${NURALIN_SUBDIR}/tasbeehmodel.h ${NURALIN_SUBDIR}/tasbeehmodel.cpp
)

# Views of search, the tasbeeh counter, the articles, the Names and the collections
list(APPEND CORE_SOURCES
)
list(APPEND APP_SOURCES
)
list(APPEND APP_QML
)
