list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/preferencesstore.h ${NURALIN_SUBDIR}/preferencesstore.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/platformservices.h ${NURALIN_SUBDIR}/platformservices.cpp
  ${NURALIN_SUBDIR}/shareservices.h ${NURALIN_SUBDIR}/shareservices.cpp
  ${NURALIN_SUBDIR}/systemappearance.h ${NURALIN_SUBDIR}/systemappearance.cpp
  ${NURALIN_SUBDIR}/scenegraphbackend.h ${NURALIN_SUBDIR}/scenegraphbackend.cpp
)
list(APPEND APP_QML
)
# Haptic pulses (the desktop has none)
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/haptics.h ${NURALIN_SUBDIR}/haptics.cpp
)
