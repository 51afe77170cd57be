// The sanitizers look these functions up by name, so a test program behaves the same however it is started.

extern "C" const char* __asan_default_options() {
    return "detect_leaks=1:abort_on_error=0";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}
