#pragma once
// The save store's files: <folder>/<name>.sav, with ".bak" (the previous
// save) and ".tmp" (a save being written) beside it.
//
// Record layout: id (u32 LE), digest text length (7-bit groups), digest text
// (UTF-8), payload length (i32 LE), payload.
#include <filesystem>
#include <memory>
#include <string>

#include "core/kvs/AtomicSave.h"
#include "core/kvs/IKeyValueSaveFileStream.h"

namespace Corvane::Core::KVS {

class KeyValueSaveFileStream final : public IKeyValueSaveFileStream {
public:
    static constexpr const char* EXTENSION = ".sav";
    // Files larger than this are refused as damaged.
    static constexpr size_t MaxFileSize = 512u << 20;
    // A digest text longer than this is damage, not a digest.
    static constexpr size_t MaxDigestTextLength = 255;

    // In the engine's persistent data folder (Engine::Storage: --data-dir,
    // VITREL_DATA_DIR, else the user's data folder).
    explicit KeyValueSaveFileStream(const std::string& fileName);
    KeyValueSaveFileStream(const std::string& fileName, const std::filesystem::path& basePath,
                           std::shared_ptr<IFileOperations> fileOperations = IFileOperations::Real());

    const std::filesystem::path& FilePath() const { return m_filePath; }

    std::unique_ptr<IKeyValueSaveReader> OpenRead() override;
    std::unique_ptr<IKeyValueSaveReader> OpenBackupRead() override;
    std::unique_ptr<IKeyValueSaveWriter> OpenWrite() override;
    bool Exists() override;
    bool BackupExists() override;
    void DeleteFile() override;
    std::filesystem::path KeepDamagedCopy() override;

    class Reader;
    class Writer;

private:
    std::filesystem::path WithSuffix(const char* suffix) const { return m_filePath.string() + suffix; }

    std::filesystem::path m_filePath;
    std::shared_ptr<IFileOperations> m_fileOperations;
};

// Reads a whole file into memory and walks its records with bounds checks.
class KeyValueSaveFileStream::Reader final : public IKeyValueSaveReader {
public:
    // Raises Base::FileNotFoundException or Base::IOException.
    explicit Reader(const std::filesystem::path& filePath);
    bool ReadChunk(Digest128& digest, uint32_t& chunkId, std::vector<uint8_t>& data) override;

private:
    std::vector<uint8_t> m_file;
    size_t m_pos = 0;
};

class KeyValueSaveFileStream::Writer final : public IKeyValueSaveWriter {
public:
    Writer(const std::filesystem::path& filePath, std::shared_ptr<IFileOperations> fileOperations);
    void WriteChunk(const Digest128& digest, std::span<const uint8_t> data, uint32_t chunkId) override;
    void Commit() override { m_file.Commit(); }

private:
    AtomicSaveBinary m_file;
    std::vector<uint8_t> m_header;
};

}  // namespace Corvane::Core::KVS
