#pragma once
// Chunks: the unit the store writes as one record. A chunk caches its last
// serialisation, so an unchanged chunk is written with exactly the bytes it
// was read with, and is only serialised again once something in it changed.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "core/kvs/KVSDictionary.h"
#include "core/kvs/KVSSerializer.h"

namespace Corvane::Core::KVS::Data {

class IKVSChunk : public IKVSTrackModifications {
public:
    virtual const std::vector<uint8_t>& ToBytes(bool forceReserialize) = 0;
    // Raises KVSFormatException when data does not decode; the chunk is then unchanged.
    virtual void Load(std::vector<uint8_t> data) = 0;
};

template <typename T>
class AKVSChunk : public IKVSChunk {
public:
    T& Data() { return *m_data; }
    const T& Data() const { return *m_data; }

    const std::vector<uint8_t>& ToBytes(bool forceReserialize) override {
        // The walk of IsModified last: a forced write needs no answer from it.
        if (forceReserialize || !m_lastSerialized || IsModified()) {
            m_lastSerialized = EncryptBytes(Serialize(*m_data));
            SetIsModified(false);
        }
        return *m_lastSerialized;
    }

    void Load(std::vector<uint8_t> data) override {
        m_data = Deserialize(DecryptBytes(data));
        SetIsModified(false);
        m_lastSerialized = std::move(data);
    }

protected:
    AKVSChunk() : m_data(std::make_shared<T>()) {}

    std::shared_ptr<T> m_data;

private:
    static std::vector<uint8_t> Serialize(const T& value) { return KVSSerializer::Instance().Serialize(value); }
    static std::shared_ptr<T> Deserialize(std::span<const uint8_t> bytes) {
        return KVSSerializer::Instance().Deserialize(bytes);
    }
    // Hooks for an encrypted save; the bytes are stored as they are.
    static std::vector<uint8_t> EncryptBytes(std::vector<uint8_t> bytes) { return bytes; }
    static const std::vector<uint8_t>& DecryptBytes(const std::vector<uint8_t>& bytes) { return bytes; }

    std::optional<std::vector<uint8_t>> m_lastSerialized;
};

// The standard chunk: one dictionary.
class KVSChunk final : public AKVSChunk<KVSDictionary> {
public:
    KVSChunk() = default;
    bool IsModified() const override { return m_data->IsModified(); }
    void SetIsModified(bool value) override { m_data->SetIsModified(value); }
};

}  // namespace Corvane::Core::KVS::Data
