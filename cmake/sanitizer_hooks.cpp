// Linked into every program of a sanitized build, so that the leak checker reports only this project's leaks.

/// Keeps the graphics driver loaded. What its globals point to would otherwise look leaked, by a nameless module.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
