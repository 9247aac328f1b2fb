list(APPEND CORE_SOURCES
)
list(APPEND APP_SOURCES
)
list(APPEND APP_QML
)

# Text shaping, references and copy formats; the renderer of shaped text
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/shaping.h ${NURALIN_SUBDIR}/shaping.cpp
)
