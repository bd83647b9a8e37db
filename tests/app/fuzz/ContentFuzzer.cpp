// libFuzzer entry point over content files (VITREL_FUZZ builds, tools/fuzz.sh).
// With VITREL_FUZZ_SEEDS set to a folder, the seeds of the mutation test
// (shipped files and one per registered type) are written there first.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "../ContentFuzz.h"

namespace {
ContentFuzz::Rig& TheRig() {
    static ContentFuzz::Rig* s_rig = new ContentFuzz::Rig();  // lives until exit
    return *s_rig;
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    TheRig();
    if (const char* folder = std::getenv("VITREL_FUZZ_SEEDS")) {
        std::filesystem::create_directories(folder);
        int n = 0;
        for (const std::string& seed : ContentFuzz::Seeds())
            std::ofstream(std::filesystem::path(folder) / ("seed" + std::to_string(n++) + ".json"), std::ios::binary) << seed;
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = TheRig().Check(std::span<const uint8_t>(data, size));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
