# Search over the book with Arabic-aware folding, and its screen
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/search.h ${NURALIN_SUBDIR}/search.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/searchmodel.h ${NURALIN_SUBDIR}/searchmodel.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/SearchScreen.qml
  ${NURALIN_SUBDIR}/qml/SearchResultRow.qml
)
