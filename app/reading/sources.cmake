list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/numerals.h ${NURALIN_SUBDIR}/numerals.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/numeralsqml.h ${NURALIN_SUBDIR}/numeralsqml.cpp
)
list(APPEND APP_QML
)

# Text shaping, references and copy formats; the renderer of shaped text
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/shaping.h ${NURALIN_SUBDIR}/shaping.cpp
)
