// Linked into every test program: headless defaults set before main(), so a
// test binary behaves the same under ctest and when run by hand. Values the
// caller already set win.
#include <cstdlib>

namespace {
struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("GALLIUM_DRIVER", "llvmpipe", 0);
        setenv("VITREL_SOURCE_DIR", VITREL_TEST_SOURCE_DIR, 0);
        setenv("VITREL_CONTENT_DIR", VITREL_TEST_SOURCE_DIR "/content", 0);
    }
};
const TestEnvironment s_environment;
}  // namespace

// The leak checker's own record of dynamically allocated thread-local blocks
// can hold a stale entry for the software GL driver's libraries, and the
// checker then crashes at exit after every test passed. Without that record
// it still scans the threads' stacks and static thread-local storage. (Read
// by AddressSanitizer at start-up; ASAN_OPTIONS still override it.)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
