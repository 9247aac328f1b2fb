# Service interfaces at the root; Qt implementations shared by every system in qt/;
# what differs by system in linux/ or windows/ (only one of them is built).
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/preferencesstore.h ${NURALIN_SUBDIR}/preferencesstore.cpp
  ${NURALIN_SUBDIR}/datafolder.h
  ${NURALIN_SUBDIR}/haptics.h
  ${NURALIN_SUBDIR}/tickvoice.h
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/platformservices.h ${NURALIN_SUBDIR}/platformservices.cpp
  ${NURALIN_SUBDIR}/systemservices.h
  ${NURALIN_SUBDIR}/systemappearance.h ${NURALIN_SUBDIR}/systemappearance.cpp
  ${NURALIN_SUBDIR}/shareservices.h
  ${NURALIN_SUBDIR}/clipboardservice.h
  ${NURALIN_SUBDIR}/qt/desktophaptics.h ${NURALIN_SUBDIR}/qt/desktophaptics.cpp
  ${NURALIN_SUBDIR}/qt/desktopurllauncher.h ${NURALIN_SUBDIR}/qt/desktopurllauncher.cpp
  ${NURALIN_SUBDIR}/qt/mailsharesheet.h ${NURALIN_SUBDIR}/qt/mailsharesheet.cpp
  ${NURALIN_SUBDIR}/qt/soundeffectvoice.h ${NURALIN_SUBDIR}/qt/soundeffectvoice.cpp
  ${NURALIN_SUBDIR}/qt/systemclipboard.h ${NURALIN_SUBDIR}/qt/systemclipboard.cpp
)
if(WIN32)
  list(APPEND APP_SOURCES
    ${NURALIN_SUBDIR}/windows/windowsservices.cpp
    ${NURALIN_SUBDIR}/windows/windowsappearance.h ${NURALIN_SUBDIR}/windows/windowsappearance.cpp
  )
else()
  list(APPEND APP_SOURCES
    ${NURALIN_SUBDIR}/linux/linuxservices.cpp
    ${NURALIN_SUBDIR}/linux/portalappearance.h ${NURALIN_SUBDIR}/linux/portalappearance.cpp
  )
endif()
list(APPEND APP_QML
)
