list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/numerals.h ${NURALIN_SUBDIR}/numerals.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/numeralsqml.h ${NURALIN_SUBDIR}/numeralsqml.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/FavouritesPage.qml
)

# Text shaping, references and copy formats; the renderer of shaped text
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/shaping.h ${NURALIN_SUBDIR}/shaping.cpp
)
list(APPEND APP_SOURCES
)

# The remembrance card, copy and share, favourites, counter feedback
list(APPEND CORE_SOURCES
)
list(APPEND APP_SOURCES
)
list(APPEND APP_QML
)

# The counter, the chapter page and the reader
list(APPEND CORE_SOURCES
)
list(APPEND APP_SOURCES
)
list(APPEND APP_QML
)
