// Linked into sanitized builds only, so that the leak check can stay on in programs that open a window.

/// The graphics drivers keep memory in their own globals, which would look leaked once SDL had unloaded them.
extern "C" int dlclose(void*) {
    return 0;
}

/// Only SDL calls these. The library loses a block when it is shut down and started again, and the list of a window's
/// children, which it has while a web view is inside it, is never freed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\nleak:XQueryTree";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
