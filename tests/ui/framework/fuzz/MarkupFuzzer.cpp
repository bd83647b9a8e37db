// libFuzzer entry point over the markup parser (VITREL_FUZZ builds,
// tools/fuzz.sh). Seed it with tests/fixtures/markup.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "../MarkupFuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string problem = MarkupFuzz::CheckMarkup(MarkupFuzz::AsText(std::span<const uint8_t>(data, size)));
    if (!problem.empty()) {
        std::fprintf(stderr, "%s\n", problem.c_str());
        std::abort();
    }
    return 0;
}
