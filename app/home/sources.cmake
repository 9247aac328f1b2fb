list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/HomePage.qml
  ${NURALIN_SUBDIR}/qml/IndexPage.qml
)

# Painted time-of-day scenes
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/scenepainter.h ${NURALIN_SUBDIR}/scenepainter.cpp
  ${NURALIN_SUBDIR}/sceneelements.h ${NURALIN_SUBDIR}/scenesky.cpp ${NURALIN_SUBDIR}/scenemotifs.cpp
  ${NURALIN_SUBDIR}/scenerandom.h
  ${NURALIN_SUBDIR}/sceneitem.h ${NURALIN_SUBDIR}/sceneitem.cpp
)

# Home screen and chapter index
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/dayperiod.h ${NURALIN_SUBDIR}/dayperiod.cpp
  ${NURALIN_SUBDIR}/homegrid.h ${NURALIN_SUBDIR}/homegrid.cpp
  ${NURALIN_SUBDIR}/continueposition.h ${NURALIN_SUBDIR}/continueposition.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/homerows.h ${NURALIN_SUBDIR}/homerows.cpp
  ${NURALIN_SUBDIR}/dayperiodclock.h ${NURALIN_SUBDIR}/dayperiodclock.cpp
  ${NURALIN_SUBDIR}/continuereading.h ${NURALIN_SUBDIR}/continuereading.cpp
  ${NURALIN_SUBDIR}/chapterindexmodel.h ${NURALIN_SUBDIR}/chapterindexmodel.cpp
  ${NURALIN_SUBDIR}/softblur.h ${NURALIN_SUBDIR}/softblur.cpp
  ${NURALIN_SUBDIR}/softshadow.h ${NURALIN_SUBDIR}/softshadow.cpp
  ${NURALIN_SUBDIR}/glowtext.h ${NURALIN_SUBDIR}/glowtext.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/HomeHeaderRow.qml
  ${NURALIN_SUBDIR}/qml/HeaderIconButton.qml
  ${NURALIN_SUBDIR}/qml/HomeCardFrame.qml
  ${NURALIN_SUBDIR}/qml/ContinueCard.qml
  ${NURALIN_SUBDIR}/qml/CollectionTile.qml
  ${NURALIN_SUBDIR}/qml/TileText.qml
  ${NURALIN_SUBDIR}/qml/ChapterRow.qml
)
