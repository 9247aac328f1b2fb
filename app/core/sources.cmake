list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/settingslist.h
  ${NURALIN_SUBDIR}/settingsstore.h ${NURALIN_SUBDIR}/settingsstore.cpp
  ${NURALIN_SUBDIR}/progressstore.h ${NURALIN_SUBDIR}/progressstore.cpp
  ${NURALIN_SUBDIR}/startupservices.h
  ${NURALIN_SUBDIR}/startup.h ${NURALIN_SUBDIR}/startup.cpp
  ${NURALIN_SUBDIR}/settingstypes.h
  ${NURALIN_SUBDIR}/uilanguage.h
  ${NURALIN_SUBDIR}/bookcontent.h ${NURALIN_SUBDIR}/bookcontent.cpp
  ${NURALIN_SUBDIR}/collections.h ${NURALIN_SUBDIR}/collections.cpp
  ${NURALIN_SUBDIR}/contentloader.h ${NURALIN_SUBDIR}/contentloader.cpp
  ${NURALIN_SUBDIR}/contentschema.h ${NURALIN_SUBDIR}/contentschema.cpp
  ${NURALIN_SUBDIR}/uitext.h ${NURALIN_SUBDIR}/uitext.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/bookhandle.h ${NURALIN_SUBDIR}/bookhandle.cpp
  ${NURALIN_SUBDIR}/chapterview.h ${NURALIN_SUBDIR}/chapterview.cpp
  ${NURALIN_SUBDIR}/dhikrview.h ${NURALIN_SUBDIR}/dhikrview.cpp
  ${NURALIN_SUBDIR}/chapterlistmodel.h ${NURALIN_SUBDIR}/chapterlistmodel.cpp
  ${NURALIN_SUBDIR}/tapripple.h ${NURALIN_SUBDIR}/tapripple.cpp
  ${NURALIN_SUBDIR}/keyboardfocus.h ${NURALIN_SUBDIR}/keyboardfocus.cpp
  ${NURALIN_SUBDIR}/accessiblecontrol.h ${NURALIN_SUBDIR}/accessiblecontrol.cpp
  ${NURALIN_SUBDIR}/savenotice.h ${NURALIN_SUBDIR}/savenotice.cpp
  ${NURALIN_SUBDIR}/storetypes.h
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/Navigator.qml
  ${NURALIN_SUBDIR}/qml/Theme.qml
)

# Themes, fonts, icons and the shared page elements
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/palette.h ${NURALIN_SUBDIR}/palette.cpp
  ${NURALIN_SUBDIR}/icons.h ${NURALIN_SUBDIR}/icons.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/themepalette.h ${NURALIN_SUBDIR}/themepalette.cpp
  ${NURALIN_SUBDIR}/fonts.h ${NURALIN_SUBDIR}/fonts.cpp
  ${NURALIN_SUBDIR}/iconset.h ${NURALIN_SUBDIR}/iconset.cpp
  ${NURALIN_SUBDIR}/standardkeys.h
  ${NURALIN_SUBDIR}/paintedimageitem.h ${NURALIN_SUBDIR}/paintedimageitem.cpp
  ${NURALIN_SUBDIR}/starlattice.h ${NURALIN_SUBDIR}/starlattice.cpp
  ${NURALIN_SUBDIR}/numberbadgeitem.h ${NURALIN_SUBDIR}/numberbadgeitem.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/Icon.qml
  ${NURALIN_SUBDIR}/qml/PageHeader.qml
  ${NURALIN_SUBDIR}/qml/SectionHeading.qml
  ${NURALIN_SUBDIR}/qml/NumberBadge.qml
  ${NURALIN_SUBDIR}/qml/PressFeedback.qml
)

# Numerals and count phrases in the interface language
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/numerals.h ${NURALIN_SUBDIR}/numerals.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/numeralsqml.h ${NURALIN_SUBDIR}/numeralsqml.cpp
)
