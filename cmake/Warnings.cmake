# SPDX-FileCopyrightText: 2026 The Parlavox developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Warnings are an interface target so that every target opts in the same way.
add_library(parlavox_warnings INTERFACE)
target_compile_options(parlavox_warnings INTERFACE -Wall -Wextra -Wpedantic -Werror)

# The sanitizer preset sets PARLAVOX_SANITIZE; every target then carries the flags.
option(PARLAVOX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(PARLAVOX_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
