#pragma once
// Writes a file under a temporary name (destination + ".tmp") and, on an
// explicit Commit after the content is complete, flushes and syncs it and
// puts it in place of the destination, the previous destination becoming
// destination + ".bak". Destroying a save that was not committed removes the
// temporary file and leaves the destination and its backup as they were, so
// an error half-way through a write never replaces a good file.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "core/kvs/FileOperations.h"

namespace Corvane::Core {

class AAtomicSave {
public:
    AAtomicSave(const AAtomicSave&) = delete;
    AAtomicSave& operator=(const AAtomicSave&) = delete;
    virtual ~AAtomicSave();

    // Raises Base::IOException; after a failed commit the save is abandoned.
    void Commit();
    bool IsCommitted() const { return m_committed; }
    const std::filesystem::path& DestinationPath() const { return m_destinationPath; }

protected:
    // Creates or truncates destinationPath + ".tmp"; raises Base::IOException.
    AAtomicSave(std::filesystem::path destinationPath, std::shared_ptr<IFileOperations> fileOperations);
    void Append(std::span<const uint8_t> bytes);

private:
    static constexpr size_t BufferSize = 64 * 1024;

    void FlushBuffer();
    std::filesystem::path TempPath() const;
    std::filesystem::path BackupPath() const;

    std::filesystem::path m_destinationPath;
    std::shared_ptr<IFileOperations> m_fileOperations;
    std::vector<uint8_t> m_buffer;
    int m_handle = -1;
    bool m_tempMoved = false;
    bool m_committed = false;
};

class AtomicSaveBinary final : public AAtomicSave {
public:
    explicit AtomicSaveBinary(std::filesystem::path destinationPath,
                              std::shared_ptr<IFileOperations> fileOperations = IFileOperations::Real())
        : AAtomicSave(std::move(destinationPath), std::move(fileOperations)) {}
    void Write(std::span<const uint8_t> bytes) { Append(bytes); }
};

// UTF-8 text without a byte-order mark.
class AtomicSaveText final : public AAtomicSave {
public:
    explicit AtomicSaveText(std::filesystem::path destinationPath,
                            std::shared_ptr<IFileOperations> fileOperations = IFileOperations::Real())
        : AAtomicSave(std::move(destinationPath), std::move(fileOperations)) {}
    void Write(std::string_view text) {
        Append(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
    }
};

}  // namespace Corvane::Core
