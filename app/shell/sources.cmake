# The composition root: the module's entry point builds every service and feature object
# and hands them to AppRoot, the root every screen reads from; the window, its frame and
# the five tabs.
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/entry.cpp
  ${NURALIN_SUBDIR}/approot.h ${NURALIN_SUBDIR}/approot.cpp
  ${NURALIN_SUBDIR}/firstframereport.h
  ${NURALIN_SUBDIR}/openrequest.h ${NURALIN_SUBDIR}/openrequest.cpp
)
list(APPEND APP_QML
  ${NURALIN_SUBDIR}/qml/Main.qml
  ${NURALIN_SUBDIR}/qml/AppFrame.qml
  ${NURALIN_SUBDIR}/qml/ContentErrorScreen.qml
  ${NURALIN_SUBDIR}/qml/SaveProblemBar.qml
  ${NURALIN_SUBDIR}/qml/UnsavedChangesDialog.qml
  ${NURALIN_SUBDIR}/qml/HomeShell.qml
  ${NURALIN_SUBDIR}/qml/NavigationBar.qml
  ${NURALIN_SUBDIR}/qml/NavigationButton.qml
)
