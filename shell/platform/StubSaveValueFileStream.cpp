#include "shell/platform/StubSaveValueFileStream.h"

#include "core/kvs/KeyValueSave.h"

namespace Vitrel {

bool StubSaveReader::ReadChunk(Corvane::Core::KVS::Digest128& digest, uint32_t& chunkId, std::vector<uint8_t>& data) {
    data.clear();
    chunkId = 0;
    // One empty chunk, then the end of the "file" (a reader that never ends
    // would keep the store loading for ever). The chunk carries the digest
    // of its empty payload, so the store takes it as sound.
    if (m_read) {
        digest = {};
        return false;
    }
    m_read = true;
    digest = Corvane::Core::KVS::KeyValueSave::GenerateHash({});
    return true;
}

}  // namespace Vitrel
