# SPDX-FileCopyrightText: 2026 The Parlavox developers
# SPDX-License-Identifier: GPL-3.0-or-later

# cmake -DSOURCE_DIR=<tree> -P licence_headers.cmake: every source, build and script file of the
# tree opens with the two SPDX lines (after the #! line of a script), so that a file copied out
# of the tree still says whose it is and under which licence.
cmake_policy(VERSION 3.25)
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}
  ${SOURCE_DIR}/src/* ${SOURCE_DIR}/tests/* ${SOURCE_DIR}/bench/* ${SOURCE_DIR}/fuzz/*
  ${SOURCE_DIR}/tools/* ${SOURCE_DIR}/help/* ${SOURCE_DIR}/cmake/* ${SOURCE_DIR}/packaging/*
  ${SOURCE_DIR}/CMakeLists.txt ${SOURCE_DIR}/dev)
set(missing "")
set(checked 0)
foreach(file IN LISTS files)
  if(file MATCHES "\\.(cpp|h|c)$")
    set(comment "//")
  elseif(file MATCHES "(^|/)(CMakeLists\\.txt|[^/]+\\.cmake|[^/]+\\.sh|dev)$")
    set(comment "#")
  else()
    continue()
  endif()
  math(EXPR checked "${checked} + 1")
  file(STRINGS ${SOURCE_DIR}/${file} lines LIMIT_COUNT 3)
  if(NOT lines)
    list(APPEND missing ${file})
    continue()
  endif()
  list(GET lines 0 first)
  if(first MATCHES "^#!")
    list(REMOVE_AT lines 0)
  endif()
  list(LENGTH lines count)
  if(count LESS 2)
    list(APPEND missing ${file})
    continue()
  endif()
  list(GET lines 0 copyright)
  list(GET lines 1 licence)
  if(NOT copyright MATCHES "^${comment} SPDX-FileCopyrightText: [0-9]+ The Parlavox developers$"
     OR NOT licence STREQUAL "${comment} SPDX-License-Identifier: GPL-3.0-or-later")
    list(APPEND missing ${file})
  endif()
endforeach()
if(missing)
  list(JOIN missing "\n  " list)
  message(FATAL_ERROR "Without the two SPDX lines:\n  ${list}")
endif()
message(STATUS "${checked} files with both SPDX lines")
