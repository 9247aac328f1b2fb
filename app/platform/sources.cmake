list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/preferencesstore.h ${NURALIN_SUBDIR}/preferencesstore.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/platformservices.h ${NURALIN_SUBDIR}/platformservices.cpp
  ${NURALIN_SUBDIR}/shareservices.h ${NURALIN_SUBDIR}/shareservices.cpp
  ${NURALIN_SUBDIR}/systemappearance.h ${NURALIN_SUBDIR}/systemappearance.cpp
)
list(APPEND APP_QML
)
# Haptic pulses (the desktop has none)
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/haptics.h ${NURALIN_SUBDIR}/haptics.cpp
)
# Where the module, the assets and the icons lie (shared with the host)
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/runtimelayout.h ${NURALIN_SUBDIR}/runtimelayout.cpp
)
