// Linked into sanitized builds only, so that the leak check can stay on in programs that open a window.

/// The graphics drivers keep memory in their own globals, which would look leaked once SDL had unloaded them.
extern "C" int dlclose(void*) {
    return 0;
}

/// Only SDL calls this library, which loses a block when it is shut down and started again.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
