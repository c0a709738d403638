// SPDX-FileCopyrightText: 2026 The Parlavox developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The sanitizers' defaults for every target, so that a run needs no options in the environment.

// Undefined behaviour stops the run like a crash, with the input that caused it.
extern "C" const char* __ubsan_default_options() {
    return "halt_on_error=1:print_stacktrace=1";
}

// Fontconfig keeps the patterns of the fonts it has read as offsets rather than pointers, so the
// leak checker cannot see that they are still held; everything it allocates is left out.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
