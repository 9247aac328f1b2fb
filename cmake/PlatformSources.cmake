# Sources that belong to one system only. The other system's files are recorded in
# <build>/platform-sources.txt (target, system, file per line) so the Windows syntax
# check (scripts/wincheck) can compile the Windows files of a Linux build with the flags
# of their target, and leave the Linux files out.
#   nuralin_platform_sources(<target> [LINUX files...] [WINDOWS files...])
set_property(GLOBAL PROPERTY NURALIN_PLATFORM_SOURCES "")

function(nuralin_platform_sources target)
  cmake_parse_arguments(P "" "" "LINUX;WINDOWS" ${ARGN})
  foreach(system LINUX WINDOWS)
    foreach(file ${P_${system}})
      get_filename_component(file ${file} ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
      set_property(GLOBAL APPEND PROPERTY NURALIN_PLATFORM_SOURCES "${target}\t${system}\t${file}")
      if((WIN32 AND system STREQUAL "WINDOWS") OR (NOT WIN32 AND system STREQUAL "LINUX"))
        target_sources(${target} PRIVATE ${file})
      endif()
    endforeach()
  endforeach()
endfunction()

# A whole target that one system builds only: nuralin_platform_target(<target> LINUX|WINDOWS)
function(nuralin_platform_target target system)
  set_property(GLOBAL APPEND PROPERTY NURALIN_PLATFORM_SOURCES "${target}\t${system}\t*")
endfunction()

function(nuralin_write_platform_sources)
  get_property(lines GLOBAL PROPERTY NURALIN_PLATFORM_SOURCES)
  list(JOIN lines "\n" text)
  file(GENERATE OUTPUT ${CMAKE_BINARY_DIR}/platform-sources.txt CONTENT "${text}\n")
endfunction()
