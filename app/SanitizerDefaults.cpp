// Under AddressSanitizer: the system's GL and EGL drivers (loaded by SDL)
// keep allocations for the life of the process and are unloaded before the
// leak check runs, so their leaks are not ours. Full stacks on malloc let the
// suppressions see the SDL and GL dispatch frames above the driver.
#if defined(__SANITIZE_ADDRESS__)  // g++
#define VITREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)  // clang
#if __has_feature(address_sanitizer)
#define VITREL_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(VITREL_ADDRESS_SANITIZER)
extern "C" const char* __asan_default_options() { return "fast_unwind_on_malloc=0"; }

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n"
           "leak:libGLdispatch.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libgallium\n"
           "leak:__pthread_once_slow\n";
}
#endif
