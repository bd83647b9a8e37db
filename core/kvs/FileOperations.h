#pragma once
// The file-system calls the atomic save is made of, behind an interface so
// that a test can make any one of them fail while real files are used.
// Every operation raises Base::IOException on failure.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

namespace Corvane::Core {

class IFileOperations {
public:
    virtual ~IFileOperations() = default;
    // Creates or truncates path for writing; returns a handle.
    virtual int OpenForWrite(const std::filesystem::path& path) = 0;
    // Writes all of bytes.
    virtual void Write(int handle, std::span<const uint8_t> bytes) = 0;
    // Forces the written bytes to the storage device.
    virtual void Sync(int handle) = 0;
    virtual void Close(int handle) = 0;
    virtual bool Exists(const std::filesystem::path& path) = 0;
    // Replaces `to` if it exists.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // No error when path does not exist.
    virtual void Remove(const std::filesystem::path& path) = 0;
    // Makes the renames inside a folder durable.
    virtual void SyncDirectory(const std::filesystem::path& folder) = 0;

    // The process-wide POSIX implementation.
    static std::shared_ptr<IFileOperations> Real();
};

}  // namespace Corvane::Core
