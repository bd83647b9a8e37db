#pragma once
// What the save store reads and writes through: records of (id, digest,
// payload) in a main file with a backup beside it.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <vector>

#include "core/kvs/HashUtils.h"

namespace Corvane::Core::KVS {

class IKeyValueSaveReader {
public:
    virtual ~IKeyValueSaveReader() = default;
    // False, with all three cleared, at the end of the file. Raises
    // KVSFormatException when the file ends inside a record's header.
    virtual bool ReadChunk(Digest128& digest, uint32_t& chunkId, std::vector<uint8_t>& data) = 0;
};

class IKeyValueSaveWriter {
public:
    // Destroying a writer that was not committed leaves the file as it was.
    virtual ~IKeyValueSaveWriter() = default;
    virtual void WriteChunk(const Digest128& digest, std::span<const uint8_t> data, uint32_t chunkId) = 0;
    // Puts the written records in place of the file; raises Base::IOException.
    virtual void Commit() = 0;
};

class IKeyValueSaveFileStream {
public:
    virtual ~IKeyValueSaveFileStream() = default;
    virtual std::unique_ptr<IKeyValueSaveReader> OpenRead() = 0;
    virtual std::unique_ptr<IKeyValueSaveReader> OpenBackupRead() = 0;
    virtual std::unique_ptr<IKeyValueSaveWriter> OpenWrite() = 0;
    virtual bool Exists() = 0;
    virtual bool BackupExists() = 0;
    virtual void DeleteFile() = 0;
    // Copies a main file that failed to load beside it, so restoring over
    // it loses nothing; returns the copy's path. Raises Base::IOException.
    virtual std::filesystem::path KeepDamagedCopy() = 0;
};

}  // namespace Corvane::Core::KVS
