// Fontconfig keeps its configuration and pattern caches for the life of the process and frees them only
// at FcFini, which nothing may call while Pango could still use them. Those are not our leaks.
// LeakSanitizer's runtime looks its suppressions up by this reserved name.
extern "C" const char* __lsan_default_suppressions();  // NOLINT(bugprone-reserved-identifier)
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
