list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/preferencesstore.h ${NURALIN_SUBDIR}/preferencesstore.cpp
  ${NURALIN_SUBDIR}/boundedfile.h ${NURALIN_SUBDIR}/boundedfile.cpp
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
# The HTTP and process seams of the self-update, and their desktop implementations
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/httpclient.h
  ${NURALIN_SUBDIR}/processlauncher.h
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/networkhttpclient.h ${NURALIN_SUBDIR}/networkhttpclient.cpp
  ${NURALIN_SUBDIR}/processlauncher.cpp
)
# Reminder notifications on Windows: the system's scheduled toasts (C++/WinRT).
list(APPEND APP_WINDOWS_SOURCES
  ${NURALIN_SUBDIR}/windows/toastnotificationservice.h ${NURALIN_SUBDIR}/windows/toastnotificationservice.cpp
)
# Where the module, the assets and the icons lie (shared with the host)
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/runtimelayout.h ${NURALIN_SUBDIR}/runtimelayout.cpp
)
