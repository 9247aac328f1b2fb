list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/preferencesstore.h ${NURALIN_SUBDIR}/preferencesstore.cpp
)
list(APPEND APP_SOURCES
)
list(APPEND APP_QML
)
