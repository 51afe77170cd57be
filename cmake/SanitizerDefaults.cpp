// The sanitizers look these functions up by name, so a program behaves the same however it is started.

extern "C" const char* __asan_default_options() {
    // Its guess at where a library's thread-local block ends goes wrong at certain addresses, and crashes the leak
    // check.
    return "detect_leaks=1:abort_on_error=0:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

// What a driver or the desktop's bus keeps for good is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libEGL_mesa.so\nleak:libLLVM\nleak:libdbus\n";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// Drivers stay loaded. Unloaded before the leak check, they would take along both their pointers and their names.
extern "C" int dlclose(void*) noexcept {
    return 0;
}
