// libFuzzer entry point over the reader (VITREL_FUZZ builds, tools/fuzz.sh).
// Seed it with tests/fixtures/json/fuzz.
#include <cstdio>
#include <cstdlib>

#include "../JSONFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = JSONFuzz::CheckReaderInput(std::span<const uint8_t>(data, size));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
