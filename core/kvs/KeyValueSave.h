#pragma once
// The store for everything the game keeps across runs: typed values under
// string keys, grouped in numbered chunks, held in memory and written as a
// whole to one file on an explicit Save. Run-time problems (a damaged file, a
// failed write) are logged under "KVS" and answered with a fallback; they
// never escape to the caller.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/Event.h"
#include "base/Exceptions.h"
#include "core/kvs/IKeyValueSaveFileStream.h"
#include "core/kvs/KVSChunk.h"
#include "core/kvs/KVSCustomChunk.h"

namespace Corvane::Core::KVS {

class KeyValueSave {
public:
    // What a failed write reports: the error and the size of each record.
    class KeyValueIOException {
    public:
        explicit KeyValueIOException(Base::IOException error) : m_error(std::move(error)) {}
        const Base::IOException& Error() const { return m_error; }
        const std::vector<std::pair<uint32_t, int32_t>>& ChunkSizes() const { return m_chunkSizes; }
        void RegisterChunkData(uint32_t chunkId, int32_t sizeBytes) { m_chunkSizes.emplace_back(chunkId, sizeBytes); }

    private:
        Base::IOException m_error;
        std::vector<std::pair<uint32_t, int32_t>> m_chunkSizes;
    };

    Base::Event<const KeyValueIOException&> WriteException;

    static constexpr uint16_t DEFAULT_CHUNK = 0;
    static constexpr int32_t CUSTOM_BITSHIFT = 16;
    static constexpr uint32_t CUSTOM_CHUNKS_START = 65536;

    // Loads the file at once.
    explicit KeyValueSave(std::unique_ptr<IKeyValueSaveFileStream> fileSystem);
    virtual ~KeyValueSave() = default;
    KeyValueSave(const KeyValueSave&) = delete;
    KeyValueSave& operator=(const KeyValueSave&) = delete;

    bool HasUnsavedModifications() const;

    void Load(bool forceLoad = false);
    void Save();
    void EraseChunk(uint16_t chunk = DEFAULT_CHUNK, bool autoSave = false);
    void EraseAll(bool autoSave = false);
    void DeleteFile();
    void LoadFrom(IKeyValueSaveFileStream& stream);
    // Raises Base::IOException when the write fails.
    void SaveTo(IKeyValueSaveFileStream& stream);

    // The custom chunk's contents parsed as T. Ids run from 1 to 65535: id 0
    // would be written as standard chunk 0 and raises ArgumentOutOfRangeException.
    template <typename T>
    T& GetCustomChunk(uint16_t customChunkId) {
        if (customChunkId == 0) {
            throw Base::ArgumentOutOfRangeException(
                "Custom chunk id 0 is reserved: it would be stored as standard chunk 0. Use ids 1 to 65535.");
        }
        return GetOrCreateCustomChunk(customChunkId).Parse<T>();
    }

#define VITREL_KVS_ACCESS(Kind, Type, Default)                                                          \
    Type Get##Kind(std::string_view key, Type defaultValue = Default, uint16_t chunk = DEFAULT_CHUNK) { \
        return GetOrCreateChunk(chunk).Data().Get##Kind(key, defaultValue);                            \
    }                                                                                                   \
    void Set##Kind(std::string_view key, Type value, uint16_t chunk = DEFAULT_CHUNK) {                 \
        GetOrCreateChunk(chunk).Data().Set##Kind(key, value);                                          \
    }
    VITREL_KVS_ACCESS(Bool, bool, false)
    VITREL_KVS_ACCESS(Byte, uint8_t, 0)
    VITREL_KVS_ACCESS(Short, int16_t, 0)
    VITREL_KVS_ACCESS(UShort, uint16_t, 0)
    VITREL_KVS_ACCESS(Int, int32_t, 0)
    VITREL_KVS_ACCESS(UInt, uint32_t, 0)
    VITREL_KVS_ACCESS(Long, int64_t, 0)
    VITREL_KVS_ACCESS(ULong, uint64_t, 0)
    VITREL_KVS_ACCESS(Float, float, 0.0f)
    VITREL_KVS_ACCESS(Double, double, 0.0)
    VITREL_KVS_ACCESS(String, std::optional<std::string>, std::nullopt)
    VITREL_KVS_ACCESS(DateTime, DateTime, DateTime())
#undef VITREL_KVS_ACCESS

    Decimal GetDecimal(std::string_view key, const Decimal& defaultValue, uint16_t chunk = DEFAULT_CHUNK) {
        return GetOrCreateChunk(chunk).Data().GetDecimal(key, defaultValue);
    }
    void SetDecimal(std::string_view key, const Decimal& value, uint16_t chunk = DEFAULT_CHUNK) {
        GetOrCreateChunk(chunk).Data().SetDecimal(key, value);
    }
    std::shared_ptr<Data::KVSDictionary> GetDictionary(std::string_view key, bool createIfDoesntExist = false,
                                                       uint16_t chunk = DEFAULT_CHUNK) {
        return GetOrCreateChunk(chunk).Data().GetDictionary(key, createIfDoesntExist);
    }
    std::shared_ptr<Data::KVSDictionary> SetDictionary(std::string_view key,
                                                       std::shared_ptr<Data::KVSDictionary> dictionary,
                                                       uint16_t chunk = DEFAULT_CHUNK) {
        return GetOrCreateChunk(chunk).Data().SetDictionary(key, std::move(dictionary));
    }
    std::shared_ptr<Data::KVSList> GetList(std::string_view key, bool createIfDoesntExist = false,
                                           uint16_t chunk = DEFAULT_CHUNK) {
        return GetOrCreateChunk(chunk).Data().GetList(key, createIfDoesntExist);
    }
    std::shared_ptr<Data::KVSList> SetList(std::string_view key, std::shared_ptr<Data::KVSList> list,
                                           uint16_t chunk = DEFAULT_CHUNK) {
        return GetOrCreateChunk(chunk).Data().SetList(key, std::move(list));
    }
    bool ContainsKey(std::string_view key, uint16_t chunk = DEFAULT_CHUNK) {
        return GetOrCreateChunk(chunk).Data().ContainsKey(key);
    }
    void RemoveKey(std::string_view key, uint16_t chunk = DEFAULT_CHUNK) { GetOrCreateChunk(chunk).Data().RemoveKey(key); }

    // The digest a record carries for its payload.
    static Digest128 GenerateHash(std::span<const uint8_t> data) { return HashUtils::MD5(data); }
    static bool ValidateHash(const Digest128& digest, std::span<const uint8_t> data) {
        return GenerateHash(data) == digest;
    }

private:
    // False when a record failed its digest check or the file could not be
    // read or decoded; the records before it stay loaded. records, when
    // given, counts the records read.
    bool ReadFromStream(IKeyValueSaveReader& reader, size_t* records = nullptr);
    // Opens and reads the main or backup file, logging any read error.
    bool ReadFile(IKeyValueSaveFileStream& stream, bool backup, size_t* records = nullptr);
    void WriteToStream(IKeyValueSaveWriter& writer);
    void WriteCustomChunks(IKeyValueSaveWriter& writer, bool forceReserialize);
    void RestoreBackup();
    void KeepDamagedMainFile();
    void DispatchWriteException(const Base::IOException& error);
    void EraseAllCustomChunks();
    Data::KVSChunk& GetOrCreateChunk(uint16_t chunkId);
    Data::KVSCustomChunk& GetOrCreateCustomChunk(uint16_t chunkId);
    Data::KVSCustomChunk& GetOrCreateCustomChunk(uint32_t fullId) {
        return GetOrCreateCustomChunk(static_cast<uint16_t>(fullId >> CUSTOM_BITSHIFT));
    }
    void LoadCustomChunk(uint32_t fullId, std::vector<uint8_t> data);

    std::map<uint16_t, Data::KVSChunk> m_chunks;
    std::unique_ptr<IKeyValueSaveFileStream> m_fileStream;
    bool m_isModified = false;
    std::optional<std::map<uint16_t, Data::KVSCustomChunk>> m_customChunks;
};

}  // namespace Corvane::Core::KVS
