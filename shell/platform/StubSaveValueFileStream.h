/*
 * Each open makes a new object: readers count their own progress and writers have empty methods.
 * The stream shares no state with either, so written data never reaches a later read, and opening
 * again yields the empty chunk again.
 */
#pragma once
// A save-store file stream that keeps nothing: it always "exists", reads
// one empty chunk 0 and discards every write.
#include "core/kvs/IKeyValueSaveFileStream.h"

namespace Vitrel {

class StubSaveReader final : public Corvane::Core::KVS::IKeyValueSaveReader {
public:
    bool ReadChunk(Corvane::Core::KVS::Digest128& digest, uint32_t& chunkId, std::vector<uint8_t>& data) override;

private:
    // Set by the first ReadChunk and never reset, so one reader serves one pass: true, then false
    // from there on.
    bool m_read = false;
};

class StubSaveWriter final : public Corvane::Core::KVS::IKeyValueSaveWriter {
public:
    void WriteChunk(const Corvane::Core::KVS::Digest128&, std::span<const uint8_t>, uint32_t) override {}
    void Commit() override {}
};

class StubSaveValueFileStream final : public Corvane::Core::KVS::IKeyValueSaveFileStream {
public:
    std::unique_ptr<Corvane::Core::KVS::IKeyValueSaveReader> OpenRead() override { return std::make_unique<StubSaveReader>(); }
    // Gives a working reader even though BackupExists answers false, so a caller that opens
    // without asking gets no null.
    std::unique_ptr<Corvane::Core::KVS::IKeyValueSaveReader> OpenBackupRead() override {
        return std::make_unique<StubSaveReader>();
    }
    std::unique_ptr<Corvane::Core::KVS::IKeyValueSaveWriter> OpenWrite() override { return std::make_unique<StubSaveWriter>(); }
    bool Exists() override { return true; }
    bool BackupExists() override { return false; }
    void DeleteFile() override {}
    std::filesystem::path KeepDamagedCopy() override { return {}; }
};

}  // namespace Vitrel
