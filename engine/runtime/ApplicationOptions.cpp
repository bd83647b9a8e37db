/*
 * Turns the process arguments into options in one left-to-right pass and stops at the first
 * problem with a message in error. Options read before that point stay set in the result, so a
 * caller has to look at error first.
 */
#include "engine/runtime/ApplicationOptions.h"

#include <charconv>
#include <cstring>

namespace Engine {

CommandLine CommandLine::Parse(int argc, const char* const* argv, const char* dataDirEnv) {
    CommandLine result;
    ApplicationOptions& o = result.options;
    // Copied before parsing, program name included, so the list is complete even when an error
    // returns early.
    for (int i = 0; i < argc; ++i) o.arguments.emplace_back(argv[i] ? argv[i] : "");
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i] ? argv[i] : "";
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--help" || arg == "-h") {
            result.showHelp = true;
        } else if (arg == "--frames" || arg == "--data-dir") {
            if (i + 1 >= argc) {
                result.error = arg + " needs a value";
                return result;
            }
            std::string value = argv[++i];
            if (arg == "--data-dir") {
                if (value.empty()) {
                    result.error = "--data-dir needs a folder";
                    return result;
                }
                o.dataDir = value;
                continue;
            }
            int n = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
            // The end check refuses trailing text: "12x" yields 12 but stops at the x. Zero is
            // refused because frames == 0 already means no limit.
            if (ec != std::errc() || end != value.data() + value.size() || n <= 0) {
                result.error = "--frames needs a positive whole number, not '" + value + "'";
                return result;
            }
            o.frames = n;
        } else {
            result.error = "unknown option '" + arg + "'";
            return result;
        }
    }
    // Runs last so the option wins over the environment; an empty environment value counts as
    // unset.
    if (!o.dataDir && dataDirEnv && *dataDirEnv) o.dataDir = dataDirEnv;
    return result;
}

const char* CommandLine::Usage() {
    return "usage: vitrel [--headless] [--frames N] [--data-dir DIR]\n"
           "  --headless      run with no window (offscreen video)\n"
           "  --frames N      exit after N frames\n"
           "  --data-dir DIR  use DIR as the persistent data folder (also VITREL_DATA_DIR)\n";
}

}  // namespace Engine
