#pragma once
// The scalar values (and, for a dictionary, the key bytes) decoded from one
// map or list, packed one after another into a few blocks instead of one
// allocation each: a save of thousands of keys loads without thousands of
// small allocations, and the blocks stay small enough to be reused by the
// allocator from one load to the next. Internal to the decoder.
#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/kvs/KVSValue.h"

namespace Corvane::Core::KVS {

class KVSValueArena {
public:
    // `expected`: how many entries the first block is sized for.
    explicit KVSValueArena(size_t expected)
        : m_nextBlockSize(std::clamp<size_t>(expected * kBytesPerEntry, kMinBlock, kMaxBlock)) {}
    ~KVSValueArena() {
        for (size_t i = m_owning.size(); i-- > 0;) m_owning[i]->~IKVSValue();
    }
    KVSValueArena(const KVSValueArena&) = delete;
    KVSValueArena& operator=(const KVSValueArena&) = delete;

    // A default V, alive as long as the arena.
    template <typename V>
    V* Create() {
        V* created = ::new (Allocate(sizeof(V), alignof(V))) V();
        // A value whose member owns nothing needs no destructor run: the
        // classes add nothing to their member's.
        if constexpr (!std::is_trivially_destructible_v<typename V::ValueType>) m_owning.push_back(created);
        return created;
    }

    // The bytes of `text`, copied into the arena.
    std::string_view Copy(std::string_view text) {
        if (text.empty()) return {};
        char* at = static_cast<char*>(Allocate(text.size(), 1));
        std::memcpy(at, text.data(), text.size());
        return {at, text.size()};
    }

private:
    static constexpr size_t kBytesPerEntry = 48;
    static constexpr size_t kMinBlock = 256;
    static constexpr size_t kMaxBlock = 16 * 1024;

    void* Allocate(size_t size, size_t align) {
        size_t at = (m_used + align - 1) & ~(align - 1);
        if (m_blocks.empty() || at + size > m_blockSize) {
            m_blockSize = std::max(m_nextBlockSize, size);
            m_blocks.push_back(std::make_unique_for_overwrite<std::byte[]>(m_blockSize));
            m_nextBlockSize = kMaxBlock;
            at = 0;
        }
        m_used = at + size;
        return m_blocks.back().get() + at;
    }

    std::vector<std::unique_ptr<std::byte[]>> m_blocks;
    size_t m_blockSize = 0;
    size_t m_used = 0;
    size_t m_nextBlockSize;
    // Values whose member owns memory, destroyed with the arena.
    std::vector<Data::IKVSValue*> m_owning;
};

}  // namespace Corvane::Core::KVS
