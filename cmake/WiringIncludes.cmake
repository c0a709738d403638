# SPDX-FileCopyrightText: 2026 The Parlavox developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DROOT=<src> -DWIRING=<list file> -DSTAMP=<file> -P WiringIncludes.cmake
# Fails when a file of the features or the platform includes a header of the wiring; the link of
# parlavox_features_check catches a call into the wiring, this catches a type or an inline taken
# from it.
cmake_minimum_required(VERSION 3.25)
include(${WIRING})
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/*.h ${ROOT}/*.cpp)
set(found)
foreach(path ${files})
  if(path IN_LIST wiring_files OR path STREQUAL "main.cpp")
    continue()
  endif()
  get_filename_component(folder ${path} DIRECTORY)
  file(STRINGS ${ROOT}/${path} includes REGEX "^#include \"")
  foreach(line ${includes})
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
    if(header IN_LIST wiring_headers OR "${folder}/${header}" IN_LIST wiring_headers)
      list(APPEND found "${path} includes ${header}")
    endif()
  endforeach()
endforeach()
if(found)
  list(JOIN found "\n  " lines)
  message(FATAL_ERROR "Only the wiring may include the wiring's headers:\n  ${lines}")
endif()
file(TOUCH ${STAMP})
