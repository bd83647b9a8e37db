#pragma once
// The fuzz entry points of the save reader, shared by the mutation test and
// the libFuzzer target. Any input must be either decoded or refused with
// KVSFormatException; whatever decodes must encode to a stable form.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "core/kvs/KVSFormatException.h"
#include "core/kvs/KVSSerializer.h"
#include "core/kvs/KeyValueSave.h"
#include "core/kvs/KeyValueSaveFileStream.h"
#include "core/kvs/KVSTestSupport.h"

namespace KVSTest {

inline void FuzzPayload(std::span<const uint8_t> data) {
    using Corvane::Core::KVS::KVSSerializer;
    std::vector<uint8_t> body;
    try {
        body = KVSSerializer::SerializeBody(*KVSSerializer::Instance().Deserialize(data));
    } catch (const Corvane::Core::KVS::KVSFormatException&) {
        return;
    }
    // Decoding what we wrote must give back the same bytes, compressed or not.
    const auto again = KVSSerializer::SerializeBody(*KVSSerializer::Instance().Deserialize(body));
    const auto viaBlocks = KVSSerializer::SerializeBody(*KVSSerializer::Instance().Deserialize(KVSSerializer::Compress(body)));
    if (again != body || viaBlocks != body) std::abort();
}

// Loads data as a save file (and, when asked, the same bytes as its backup).
// Loading must never raise.
inline void FuzzFile(const std::filesystem::path& folder, std::span<const uint8_t> data, bool asBackupToo) {
    using namespace Corvane::Core::KVS;
    std::error_code error;
    for (const char* suffix : {".sav", ".sav.bak", ".sav.tmp", ".sav.corrupt"}) {
        std::filesystem::remove(folder / (std::string("Fuzz") + suffix), error);
    }
    const Bytes bytes(data.begin(), data.end());
    WriteFile(folder / "Fuzz.sav", bytes);
    if (asBackupToo) WriteFile(folder / "Fuzz.sav.bak", bytes);
    KeyValueSave store(std::make_unique<KeyValueSaveFileStream>("Fuzz", folder));
    (void)store.HasUnsavedModifications();
}

}  // namespace KVSTest
