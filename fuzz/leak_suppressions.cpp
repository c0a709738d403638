// Fontconfig keeps the patterns of the fonts it has read as offsets rather than pointers, so the
// leak checker cannot see that they are still held; everything it allocates is left out.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}
