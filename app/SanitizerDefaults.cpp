// Under AddressSanitizer: the system's GL and EGL drivers (loaded by SDL)
// keep allocations for the life of the process, so their leaks are not ours.
// The leak check therefore runs while the drivers are still loaded (once the
// game's objects are gone, before the platform shuts SDL down), where a
// suppression can name the driver that allocated. Stacks are unwound the
// fast way: the slow unwinder deadlocks inside libgcc when the software GL
// driver's JIT has registered new frames (it takes the unwinder's lock, then
// allocates, and the allocation unwinds again).
#include "app/SanitizerDefaults.h"

#if defined(__SANITIZE_ADDRESS__)  // g++
#define VITREL_ADDRESS_SANITIZER 1
#elif defined(__has_feature)  // clang
#if __has_feature(address_sanitizer)
#define VITREL_ADDRESS_SANITIZER 1
#endif
#endif

#if defined(VITREL_ADDRESS_SANITIZER)
#include <sanitizer/lsan_interface.h>

extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libSDL2-2.0.so\n"
           "leak:libGLdispatch.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libgallium\n"
           "leak:libLLVM\n"
           "leak:libdbus-1.so\n"
           "leak:__pthread_once_slow\n";
}

void CheckLeaksWhileDriversLoaded() { __lsan_do_leak_check(); }
#else
void CheckLeaksWhileDriversLoaded() {}
#endif
