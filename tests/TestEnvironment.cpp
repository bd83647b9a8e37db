// Linked into every test program: headless defaults set before main(), so a
// test binary behaves the same under ctest and when run by hand. Values the
// caller already set win, except the data folder: a test never reads or
// writes the player's saves, so each run of a program keeps its saves and
// stored settings in a fresh folder of its own build folder, removed at exit.
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

namespace {
std::filesystem::path TemporaryFolder() {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::temp_directory_path(ec);
    return ec ? std::filesystem::path("/tmp") : folder;
}

struct TestEnvironment {
    TestEnvironment() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
        setenv("GALLIUM_DRIVER", "llvmpipe", 0);
        setenv("VITREL_SOURCE_DIR", VITREL_TEST_SOURCE_PATH, 0);
        setenv("VITREL_CONTENT_DIR", VITREL_TEST_SOURCE_PATH "/content", 0);
        // What VITREL_TEST_SOURCE_DIR and VITREL_TEST_OUTPUT_DIR read (cmake/VitrelTargets.cmake).
        setenv("VITREL_TEST_SOURCE_DIR", VITREL_TEST_SOURCE_PATH, 1);
        setenv("VITREL_TEST_OUTPUT_DIR", VITREL_TEST_OUTPUT_PATH, 1);
        // The build folder first; a program copied elsewhere uses the temporary folder.
        for (const std::filesystem::path& parent : {std::filesystem::path(VITREL_TEST_OUTPUT_PATH), TemporaryFolder()}) {
            std::string pattern = (parent / "vitrel-test-data-XXXXXX").string();
            if (mkdtemp(pattern.data())) {
                m_data = pattern;
                break;
            }
        }
        // Never the player's folder: without one of its own, saving fails loudly.
        setenv("VITREL_DATA_DIR", m_data.empty() ? "/nonexistent/vitrel-test-data" : m_data.c_str(), 1);
    }
    // Runs after the destructors of statics made later (the stored settings
    // among them), so nothing writes into the folder once it is gone.
    ~TestEnvironment() {
        std::error_code ec;
        if (!m_data.empty()) std::filesystem::remove_all(m_data, ec);
    }
    std::filesystem::path m_data;
};
const TestEnvironment s_environment;
}  // namespace

// The leak checker's own record of dynamically allocated thread-local blocks
// can hold a stale entry for the software GL driver's libraries, and the
// checker then crashes at exit after every test passed. Without that record
// it still scans the threads' stacks and static thread-local storage. (Read
// by AddressSanitizer at start-up; ASAN_OPTIONS still override it.)
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
