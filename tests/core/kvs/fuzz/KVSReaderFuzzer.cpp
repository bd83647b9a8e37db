// libFuzzer program for the save reader (VITREL_FUZZ builds, tools/fuzz.sh):
//   fuzz_core_kvs tests/fixtures/kvs
// The first byte picks the entry: even feeds a payload, odd a whole file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>

#include "core/Console.h"
#include "core/kvs/KVSReaderFuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const KVSTest::TempFolder s_folder;
    static const auto s_quiet = Corvane::Core::Console::SetSink([](Corvane::Core::ConsoleSeverity, const std::string&) {});
    if (size == 0) return 0;
    const std::span<const uint8_t> input(data + 1, size - 1);
    if (data[0] % 2 == 0) KVSTest::FuzzPayload(input);
    else KVSTest::FuzzFile(s_folder.Path(), input, data[0] % 4 == 1);
    return 0;
}
