/*
 * Replaces whole files through a synced sibling and a rename, and reads them back. Write runs the
 * steps in a fixed order: WriteSynced fills the temporary file, KeepBackup saves the current one,
 * the rename swaps them and SyncFolder flushes the folder entry. No state is kept between calls.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

namespace Engine::AtomicFile {
namespace {

// Reads errno, so it has to run right after the failed call, before another call can change it.
std::string Reason(const char* what) { return std::string(what) + ": " + std::strerror(errno); }

bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        // A write may take only part of the bytes: if 4 of 10 are taken, the next round starts at
        // offset 4.
        done += static_cast<size_t>(n);
    }
    return true;
}

bool WriteSynced(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        error = Reason("cannot create the temporary file");
        return false;
    }
    bool ok = WriteAll(fd, bytes);
    if (!ok) error = Reason("cannot write the temporary file");
    if (ok && ::fsync(fd) != 0) {
        ok = false;
        error = Reason("cannot flush the temporary file");
    }
    // The descriptor is closed on failure too, but a close error is reported only if nothing
    // failed earlier, so the first reason survives.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = Reason("cannot close the temporary file");
    }
    return ok;
}

void SyncFolder(const std::filesystem::path& folder) {
    // A bare file name has an empty parent path, which stands for the working directory.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

// Keeps the current file as the backup. A hard link keeps the file in place
// meanwhile; where links are not possible the bytes are copied.
void KeepBackup(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) return;
    std::filesystem::path backup = BackupPath(file);
    // link fails when the target name exists, so the older backup goes first. The later rename
    // moves only the file's name to the new bytes; the backup name still leads to the old ones.
    std::filesystem::remove(backup, ec);
    if (::link(file.c_str(), backup.c_str()) == 0) return;
    std::string bytes, ignored;
    if (Read(file, bytes)) WriteSynced(backup, bytes, ignored);
}

}  // namespace

std::filesystem::path TempPath(const std::filesystem::path& file) { return file.string() + ".tmp"; }
std::filesystem::path BackupPath(const std::filesystem::path& file) { return file.string() + ".bak"; }

bool Write(const std::filesystem::path& file, std::string_view bytes, std::string& error) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    std::filesystem::path temp = TempPath(file);
    if (!WriteSynced(temp, bytes, error)) {
        std::filesystem::remove(temp, ec);
        return false;
    }
    KeepBackup(file);
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        error = Reason("cannot replace the file");
        std::filesystem::remove(temp, ec);
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool Read(const std::filesystem::path& file, std::string& bytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    // Assigned only on success, so a failed read leaves the caller's string as it was. An empty
    // file succeeds with an empty string.
    bytes = std::move(buffer).str();
    return true;
}

}  // namespace Engine::AtomicFile
