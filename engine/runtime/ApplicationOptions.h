#pragma once
// What the application was started with. The desktop entry point fills it
// from the command line and environment; later modules (storage) read it.
#include <optional>
#include <string>
#include <vector>

namespace Engine {

struct ApplicationOptions {
    bool headless = false;
    int frames = 0;                          // 0: run until quit
    std::optional<std::string> dataDir;      // overrides the persistent data folder
    std::vector<std::string> arguments;      // the whole command line
};

// Result of reading the command line: options, or an error for the user.
struct CommandLine {
    ApplicationOptions options;
    std::string error;  // empty when the command line was understood
    bool showHelp = false;

    // Reads --headless, --frames N, --data-dir DIR and --help; the
    // VITREL_DATA_DIR environment value applies when --data-dir is absent.
    static CommandLine Parse(int argc, const char* const* argv, const char* dataDirEnv);
    static const char* Usage();
};

}  // namespace Engine
