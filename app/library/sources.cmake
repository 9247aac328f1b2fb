# What the book holds besides its chapters: the articles, the Names, the collections of
# chapters; and the About page with the licences, read from the asset folder.
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/articles.h ${NURALIN_SUBDIR}/articles.cpp
  ${NURALIN_SUBDIR}/namesgrid.h ${NURALIN_SUBDIR}/namesgrid.cpp
  ${NURALIN_SUBDIR}/aboutsections.h ${NURALIN_SUBDIR}/aboutsections.cpp
  ${NURALIN_SUBDIR}/assettextcache.h ${NURALIN_SUBDIR}/assettextcache.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/articlemodels.h ${NURALIN_SUBDIR}/articlemodels.cpp
  ${NURALIN_SUBDIR}/namesview.h ${NURALIN_SUBDIR}/namesview.cpp
  ${NURALIN_SUBDIR}/nametilebackground.h ${NURALIN_SUBDIR}/nametilebackground.cpp
  ${NURALIN_SUBDIR}/collectionmodel.h ${NURALIN_SUBDIR}/collectionmodel.cpp
  ${NURALIN_SUBDIR}/aboutview.h ${NURALIN_SUBDIR}/aboutview.cpp
  ${NURALIN_SUBDIR}/assetbundle.h
  ${NURALIN_SUBDIR}/licencetexts.h ${NURALIN_SUBDIR}/licencetexts.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/ArticlesPage.qml
  ${NURALIN_SUBDIR}/qml/ArticleCard.qml
  ${NURALIN_SUBDIR}/qml/ArticlePage.qml
  ${NURALIN_SUBDIR}/qml/ArticleBlock.qml
  ${NURALIN_SUBDIR}/qml/ArticleNotes.qml
  ${NURALIN_SUBDIR}/qml/NamesPage.qml
  ${NURALIN_SUBDIR}/qml/NameTile.qml
  ${NURALIN_SUBDIR}/qml/CollectionPage.qml
  ${NURALIN_SUBDIR}/qml/CollectionChapterCard.qml
  ${NURALIN_SUBDIR}/qml/AboutPage.qml
  ${NURALIN_SUBDIR}/qml/AboutSectionBlock.qml
  ${NURALIN_SUBDIR}/qml/LicenceDialog.qml
)
