/*
 * Carries out the save's file operations with POSIX calls, reporting failures through ThrowErrno
 * with the path or descriptor and the errno text. Handles are plain file descriptors, which the
 * caller has to close. The class holds no state, so Real can hand the same instance to everyone.
 */
#include "core/kvs/FileOperations.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Exceptions.h"

namespace Corvane::Core {
namespace {

// errno has to be untouched since the failed call, as its text is read here.
[[noreturn]] void ThrowErrno(const char* what, const std::filesystem::path& path) {
    throw Base::IOException(std::string(what) + " '" + path.string() + "': " + std::strerror(errno));
}

class PosixFileOperations final : public IFileOperations {
public:
    int OpenForWrite(const std::filesystem::path& path) override {
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0) ThrowErrno("Cannot create", path);
        return fd;
    }

    void Write(int handle, std::span<const uint8_t> bytes) override {
        size_t done = 0;
        // write may take fewer bytes than asked: if 4096 of 10000 go out, the next round starts at
        // 4096. EINTR means nothing was written, so the same range is tried again.
        while (done < bytes.size()) {
            const ssize_t n = ::write(handle, bytes.data() + done, bytes.size() - done);
            if (n < 0) {
                if (errno == EINTR) continue;
                ThrowErrno("Cannot write", "fd " + std::to_string(handle));
            }
            done += static_cast<size_t>(n);
        }
    }

    void Sync(int handle) override {
        if (::fsync(handle) != 0) ThrowErrno("Cannot sync", "fd " + std::to_string(handle));
    }

    void Close(int handle) override {
        if (::close(handle) != 0) ThrowErrno("Cannot close", "fd " + std::to_string(handle));
    }

    bool Exists(const std::filesystem::path& path) override {
        std::error_code error;
        return std::filesystem::exists(path, error);
    }

    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        if (::rename(from.c_str(), to.c_str()) != 0) ThrowErrno("Cannot rename", from);
    }

    void Remove(const std::filesystem::path& path) override {
        if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowErrno("Cannot delete", path);
    }

    void SyncDirectory(const std::filesystem::path& folder) override {
        // The parent path of a bare file name is empty and stands for the current folder.
        const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) ThrowErrno("Cannot open folder", folder);
        const int result = ::fsync(fd);
        // Kept because close may overwrite the errno that ThrowErrno reports.
        const int error = errno;
        ::close(fd);
        errno = error;
        if (result != 0) ThrowErrno("Cannot sync folder", folder);
    }
};

}  // namespace

std::shared_ptr<IFileOperations> IFileOperations::Real() {
    static const auto s_real = std::make_shared<PosixFileOperations>();
    return s_real;
}

}  // namespace Corvane::Core
