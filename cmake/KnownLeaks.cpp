// Linked into sanitized programs: what system libraries allocate once and keep until the process ends.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\n"
           "leak:libdbus\n"
           "leak:libX11\n"
           "leak:_dri.so\n"
           "leak:libgallium\n"
           "leak:libEGL\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

/// The graphics driver stays loaded, or the check could not tell its allocations from ours.
extern "C" int dlclose(void*) {
    return 0;
}
