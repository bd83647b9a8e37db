// Imports content/Authoring into content/Resources.
//   vitrel_import_content [--check] [resources folder]
// The folder defaults to the content root's Resources. With --check nothing
// is written and the exit code says whether every file is current. A fault
// in any source writes no file at all.
#include <exception>
#include <string>

#include "engine/content/ContentPaths.h"
#include "engine/runtime/Debug.h"
#include "tools/authoring/ContentImporter.h"

int main(int argc, char** argv) {
    bool check = false;
    std::filesystem::path output = Engine::ContentPaths::Root() / "Resources";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--check") check = true;
        else output = arg;
    }
    if (!check) {
        std::string error;
        if (!Vitrel::Tools::ImportInto(output, error)) {
            Engine::Debug::LogError("Import failed, nothing written: " + error);
            return 1;
        }
        Engine::Debug::Log("Imported content/Authoring into " + output.string());
        return 0;
    }
    try {
        const auto changed = Vitrel::Tools::ChangedFiles(Vitrel::Tools::ImportAuthoredContent(), output);
        for (const auto& [path, how] : changed) Engine::Debug::LogError(path + " " + how + " from its sources");
        return changed.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        Engine::Debug::LogError(std::string("Import failed: ") + e.what());
        return 1;
    }
}
