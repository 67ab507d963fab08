# The version from project(VERSION ...) as a generated header; link
# tallo_version to include "TalloVersion.h".
if(NOT PROJECT_VERSION_TWEAK MATCHES "^[0-9]+$")
    message(FATAL_ERROR "project(VERSION ...) must give four numbers, not ${PROJECT_VERSION}")
endif()
# The short form "major.minor" of the main window's caption.
set(TALLO_VERSION_SHORT "${PROJECT_VERSION_MAJOR}.${PROJECT_VERSION_MINOR}")
configure_file(${CMAKE_CURRENT_LIST_DIR}/TalloVersion.h.in
               ${CMAKE_BINARY_DIR}/generated/TalloVersion.h @ONLY)
add_library(tallo_version INTERFACE)
target_include_directories(tallo_version INTERFACE ${CMAKE_BINARY_DIR}/generated)
