list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/FavouritesPage.qml
)

# Text shaping, references and copy formats; the renderer of shaped text
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/shaping.h ${NURALIN_SUBDIR}/shaping.cpp
  ${NURALIN_SUBDIR}/references.h ${NURALIN_SUBDIR}/references.cpp
  ${NURALIN_SUBDIR}/copyformats.h ${NURALIN_SUBDIR}/copyformats.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/shapedtextstyle.h ${NURALIN_SUBDIR}/shapedtextstyle.cpp
  ${NURALIN_SUBDIR}/shapedtextlayout.h ${NURALIN_SUBDIR}/shapedtextlayout.cpp
  ${NURALIN_SUBDIR}/headingbanner.h ${NURALIN_SUBDIR}/headingbanner.cpp
  ${NURALIN_SUBDIR}/dhikrtextview.h ${NURALIN_SUBDIR}/dhikrtextview.cpp
)

# The remembrance card, copy and share, favourites, counter feedback
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/dhikrcardblocks.h ${NURALIN_SUBDIR}/dhikrcardblocks.cpp
  ${NURALIN_SUBDIR}/feedbackplan.h ${NURALIN_SUBDIR}/feedbackplan.cpp
  ${NURALIN_SUBDIR}/tickplayer.h ${NURALIN_SUBDIR}/tickplayer.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/dhikrcardmodel.h ${NURALIN_SUBDIR}/dhikrcardmodel.cpp
  ${NURALIN_SUBDIR}/favouritesmodel.h ${NURALIN_SUBDIR}/favouritesmodel.cpp
  ${NURALIN_SUBDIR}/dhikrsharing.h ${NURALIN_SUBDIR}/dhikrsharing.cpp
  ${NURALIN_SUBDIR}/counterfeedback.h ${NURALIN_SUBDIR}/counterfeedback.cpp
  ${NURALIN_SUBDIR}/completionflashitem.h ${NURALIN_SUBDIR}/completionflashitem.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/CardText.qml
  ${NURALIN_SUBDIR}/qml/SelectableText.qml
  ${NURALIN_SUBDIR}/qml/CardDhikrText.qml
  ${NURALIN_SUBDIR}/qml/SectionBox.qml
  ${NURALIN_SUBDIR}/qml/TintedBlock.qml
  ${NURALIN_SUBDIR}/qml/InfoChip.qml
  ${NURALIN_SUBDIR}/qml/SourceCaption.qml
  ${NURALIN_SUBDIR}/qml/VerseMeaningBox.qml
  ${NURALIN_SUBDIR}/qml/SourceReviewBox.qml
  ${NURALIN_SUBDIR}/qml/ReferenceBox.qml
  ${NURALIN_SUBDIR}/qml/OlderPrintColumn.qml
  ${NURALIN_SUBDIR}/qml/EnglishHelps.qml
  ${NURALIN_SUBDIR}/qml/DhikrCard.qml
  ${NURALIN_SUBDIR}/qml/CompletionFlash.qml
  ${NURALIN_SUBDIR}/qml/CopySheet.qml
  ${NURALIN_SUBDIR}/qml/CopySheetRow.qml
  ${NURALIN_SUBDIR}/qml/FavouriteRow.qml
)

# The counter, the chapter page and the reader
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/counterstep.h ${NURALIN_SUBDIR}/counterstep.cpp
  ${NURALIN_SUBDIR}/readerstate.h ${NURALIN_SUBDIR}/readerstate.cpp
  ${NURALIN_SUBDIR}/chapterstatus.h ${NURALIN_SUBDIR}/chapterstatus.cpp
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/readercontroller.h ${NURALIN_SUBDIR}/readercontroller.cpp
  ${NURALIN_SUBDIR}/readertext.h ${NURALIN_SUBDIR}/readertext.cpp
  ${NURALIN_SUBDIR}/chapteritemsmodel.h ${NURALIN_SUBDIR}/chapteritemsmodel.cpp
  ${NURALIN_SUBDIR}/counterdialitem.h ${NURALIN_SUBDIR}/counterdialitem.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/StatusChip.qml
  ${NURALIN_SUBDIR}/qml/ToolbarButton.qml
  ${NURALIN_SUBDIR}/qml/ReadingHeaderButton.qml
  ${NURALIN_SUBDIR}/qml/RepetitionCounter.qml
  ${NURALIN_SUBDIR}/qml/ChapterHeader.qml
  ${NURALIN_SUBDIR}/qml/ChapterNoteBox.qml
  ${NURALIN_SUBDIR}/qml/ChapterGuideBox.qml
  ${NURALIN_SUBDIR}/qml/ChapterItemRow.qml
  ${NURALIN_SUBDIR}/qml/ChapterPage.qml
  ${NURALIN_SUBDIR}/qml/ReaderHeader.qml
  ${NURALIN_SUBDIR}/qml/ReaderPager.qml
  ${NURALIN_SUBDIR}/qml/ReaderBar.qml
  ${NURALIN_SUBDIR}/qml/ReaderPage.qml
)
