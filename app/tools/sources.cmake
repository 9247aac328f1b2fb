list(APPEND CORE_SOURCES
)
list(APPEND APP_SOURCES
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/TasbeehPage.qml
  ${NURALIN_SUBDIR}/qml/ArticlesPage.qml
)

# Search and the tasbeeh counter
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/search.h ${NURALIN_SUBDIR}/search.cpp
  ${NURALIN_SUBDIR}/tasbeeh.h ${NURALIN_SUBDIR}/tasbeeh.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/searchmodel.h ${NURALIN_SUBDIR}/searchmodel.cpp
  ${NURALIN_SUBDIR}/tasbeehmodel.h ${NURALIN_SUBDIR}/tasbeehmodel.cpp
)

# Views of search, the tasbeeh counter, the articles, the Names and the collections
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/namesgrid.h ${NURALIN_SUBDIR}/namesgrid.cpp
  ${NURALIN_SUBDIR}/articles.h ${NURALIN_SUBDIR}/articles.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/ornamentshapes.h ${NURALIN_SUBDIR}/ornamentshapes.cpp
  ${NURALIN_SUBDIR}/tasbeehdial.h ${NURALIN_SUBDIR}/tasbeehdial.cpp
  ${NURALIN_SUBDIR}/ornamentrule.h ${NURALIN_SUBDIR}/ornamentrule.cpp
  ${NURALIN_SUBDIR}/nametilebackground.h ${NURALIN_SUBDIR}/nametilebackground.cpp
  ${NURALIN_SUBDIR}/namesview.h ${NURALIN_SUBDIR}/namesview.cpp
  ${NURALIN_SUBDIR}/articlemodels.h ${NURALIN_SUBDIR}/articlemodels.cpp
  ${NURALIN_SUBDIR}/collectionmodel.h ${NURALIN_SUBDIR}/collectionmodel.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/SearchScreen.qml
  ${NURALIN_SUBDIR}/qml/SearchResultRow.qml
  ${NURALIN_SUBDIR}/qml/TasbeehChip.qml
  ${NURALIN_SUBDIR}/qml/TasbeehCountingArea.qml
  ${NURALIN_SUBDIR}/qml/UndoSnackBar.qml
  ${NURALIN_SUBDIR}/qml/ArticleCard.qml
  ${NURALIN_SUBDIR}/qml/ArticlePage.qml
  ${NURALIN_SUBDIR}/qml/ArticleNotes.qml
  ${NURALIN_SUBDIR}/qml/NamesPage.qml
  ${NURALIN_SUBDIR}/qml/NameTile.qml
  ${NURALIN_SUBDIR}/qml/CollectionPage.qml
  ${NURALIN_SUBDIR}/qml/CollectionChapterCard.qml
)

# The settings screen and the About page
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/sliderscale.h ${NURALIN_SUBDIR}/sliderscale.cpp
  ${NURALIN_SUBDIR}/aboutsections.h ${NURALIN_SUBDIR}/aboutsections.cpp
  ${NURALIN_SUBDIR}/assettextcache.h ${NURALIN_SUBDIR}/assettextcache.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/settingseditor.h ${NURALIN_SUBDIR}/settingseditor.cpp
  ${NURALIN_SUBDIR}/aboutview.h ${NURALIN_SUBDIR}/aboutview.cpp
  ${NURALIN_SUBDIR}/assetbundle.h
  ${NURALIN_SUBDIR}/licencetexts.h ${NURALIN_SUBDIR}/licencetexts.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/SettingsScreen.qml
  ${NURALIN_SUBDIR}/qml/PageScroll.qml
  ${NURALIN_SUBDIR}/qml/SettingsCard.qml
  ${NURALIN_SUBDIR}/qml/SwitchRow.qml
  ${NURALIN_SUBDIR}/qml/SettingsSwitch.qml
  ${NURALIN_SUBDIR}/qml/SliderRow.qml
  ${NURALIN_SUBDIR}/qml/AccentSwatch.qml
  ${NURALIN_SUBDIR}/qml/ChoiceChip.qml
  ${NURALIN_SUBDIR}/qml/SettingsLinkRow.qml
  ${NURALIN_SUBDIR}/qml/SettingsReadingCard.qml
  ${NURALIN_SUBDIR}/qml/SettingsAppearanceCard.qml
  ${NURALIN_SUBDIR}/qml/SettingsAccessibilityCard.qml
  ${NURALIN_SUBDIR}/qml/AboutPage.qml
  ${NURALIN_SUBDIR}/qml/AboutSectionBlock.qml
  ${NURALIN_SUBDIR}/qml/LicenceDialog.qml
)
