# Service interfaces at the root; Qt implementations shared by every system in qt/;
# what differs by system in linux/ or windows/ (only one of them is built, chosen by
# nuralin_platform_sources, which records the other for the Windows check).
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/preferencesstore.h ${NURALIN_SUBDIR}/preferencesstore.cpp
  ${NURALIN_SUBDIR}/boundedfile.h ${NURALIN_SUBDIR}/boundedfile.cpp
  ${NURALIN_SUBDIR}/logging.h ${NURALIN_SUBDIR}/logging.cpp
  ${NURALIN_SUBDIR}/haptics.h
  ${NURALIN_SUBDIR}/tickvoice.h
  ${NURALIN_SUBDIR}/httpclient.h
  ${NURALIN_SUBDIR}/processlauncher.h
  ${NURALIN_SUBDIR}/notificationservice.h
)
list(APPEND APP_SOURCES
  ${NURALIN_SUBDIR}/platformservices.h ${NURALIN_SUBDIR}/platformservices.cpp
  ${NURALIN_SUBDIR}/systemservices.h
  ${NURALIN_SUBDIR}/systemappearance.h ${NURALIN_SUBDIR}/systemappearance.cpp
  ${NURALIN_SUBDIR}/shareservices.h
  ${NURALIN_SUBDIR}/clipboardservice.h
  ${NURALIN_SUBDIR}/scenegraphbackend.h ${NURALIN_SUBDIR}/scenegraphbackend.cpp
  ${NURALIN_SUBDIR}/windowcover.h
  ${NURALIN_SUBDIR}/qt/desktophaptics.h ${NURALIN_SUBDIR}/qt/desktophaptics.cpp
  ${NURALIN_SUBDIR}/qt/desktopurllauncher.h ${NURALIN_SUBDIR}/qt/desktopurllauncher.cpp
  ${NURALIN_SUBDIR}/qt/mailsharesheet.h ${NURALIN_SUBDIR}/qt/mailsharesheet.cpp
  ${NURALIN_SUBDIR}/qt/soundeffectvoice.h ${NURALIN_SUBDIR}/qt/soundeffectvoice.cpp
  ${NURALIN_SUBDIR}/qt/systemclipboard.h ${NURALIN_SUBDIR}/qt/systemclipboard.cpp
  ${NURALIN_SUBDIR}/qt/networkhttpclient.h ${NURALIN_SUBDIR}/qt/networkhttpclient.cpp
  ${NURALIN_SUBDIR}/qt/desktopprocesslauncher.h ${NURALIN_SUBDIR}/qt/desktopprocesslauncher.cpp
)
# The reminder agent's protocol: the schedule file's format and the rules of delivery.
# One unit, spoken by both sides: the Linux notification service below writes the file,
# the agent (reminders/agent, a program of its own) reads it and delivers.
set(NURALIN_AGENT_PROTOCOL
  ${NURALIN_SUBDIR}/linux/reminderschedulefile.h ${NURALIN_SUBDIR}/linux/reminderschedulefile.cpp
  ${NURALIN_SUBDIR}/linux/reminderdelivery.h ${NURALIN_SUBDIR}/linux/reminderdelivery.cpp
  ${NURALIN_SUBDIR}/linux/periodicdelivery.h ${NURALIN_SUBDIR}/linux/periodicdelivery.cpp
)
# Linux notifications: the schedule file, the reminder agent and its autostart entry.
list(APPEND CORE_LINUX_SOURCES
  ${NURALIN_AGENT_PROTOCOL}
  ${NURALIN_SUBDIR}/linux/autostartentry.h ${NURALIN_SUBDIR}/linux/autostartentry.cpp
  ${NURALIN_SUBDIR}/linux/agentnotificationservice.h ${NURALIN_SUBDIR}/linux/agentnotificationservice.cpp
)
list(APPEND APP_LINUX_SOURCES
  ${NURALIN_SUBDIR}/linux/linuxservices.cpp
  ${NURALIN_SUBDIR}/linux/portalappearance.h ${NURALIN_SUBDIR}/linux/portalappearance.cpp
  ${NURALIN_SUBDIR}/linux/x11windowcover.h ${NURALIN_SUBDIR}/linux/x11windowcover.cpp
)
list(APPEND APP_WINDOWS_SOURCES
  ${NURALIN_SUBDIR}/windows/windowsservices.cpp
  ${NURALIN_SUBDIR}/windows/windowsappearance.h ${NURALIN_SUBDIR}/windows/windowsappearance.cpp
  # Reminder notifications: the system's scheduled toasts (C++/WinRT).
  ${NURALIN_SUBDIR}/windows/toastnotificationservice.h ${NURALIN_SUBDIR}/windows/toastnotificationservice.cpp
  # The periodic reminder's moments, shared with the Linux agent's protocol.
  ${NURALIN_SUBDIR}/linux/periodicdelivery.h ${NURALIN_SUBDIR}/linux/periodicdelivery.cpp
)
# Where the module, the assets and the icons lie (shared with the host)
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/runtimelayout.h ${NURALIN_SUBDIR}/runtimelayout.cpp
)
# The command line a reminder's activation opens a page with (shared with the agent,
# which builds it, and the host, which reads it back from a Windows toast)
list(APPEND CORE_SOURCES
  ${NURALIN_SUBDIR}/pagelaunch.h ${NURALIN_SUBDIR}/pagelaunch.cpp
)
