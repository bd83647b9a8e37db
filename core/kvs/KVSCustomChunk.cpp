/*
 * Serves a parser's bytes once one exists, and the kept file bytes until then.
 */
#include "core/kvs/KVSCustomChunk.h"

namespace Corvane::Core::KVS::Data {

const std::vector<uint8_t>& KVSCustomChunk::ToBytes(bool forceReserialize) {
    static const std::vector<uint8_t> none;
    if (m_customParser) return m_customParser->ToBytes(forceReserialize);
    return m_loadedBytes ? *m_loadedBytes : none;
}

void KVSCustomChunk::Load(std::vector<uint8_t> data) {
    // The parser gets a copy first, so data it refuses leaves the kept bytes unchanged.
    if (m_customParser) m_customParser->Load(data);
    m_loadedBytes = std::move(data);
}

}  // namespace Corvane::Core::KVS::Data
