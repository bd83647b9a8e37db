/*
 * Gathers appended bytes in a 64 KiB buffer, writes them to the temporary file, and lets Commit
 * swap that file in by renames. m_handle is the open state: at -1 the file is closed, and Append
 * and Commit throw. m_tempMoved tells the destructor whether the temporary file still has to be
 * removed.
 */
#include "core/kvs/AtomicSave.h"

#include "base/Assert.h"
#include "base/Exceptions.h"

namespace Corvane::Core {

AAtomicSave::AAtomicSave(std::filesystem::path destinationPath, std::shared_ptr<IFileOperations> fileOperations)
    : m_destinationPath(std::move(destinationPath)), m_fileOperations(std::move(fileOperations)) {
    m_handle = m_fileOperations->OpenForWrite(TempPath());
}

AAtomicSave::~AAtomicSave() {
    // Abandoning: never commit from here, only clean up.
    try {
        if (m_handle >= 0) m_fileOperations->Close(m_handle);
    } catch (const Base::IOException&) {
    }
    m_handle = -1;
    if (m_tempMoved) return;
    try {
        m_fileOperations->Remove(TempPath());
    } catch (const Base::IOException&) {
    }
}

std::filesystem::path AAtomicSave::TempPath() const { return std::filesystem::path(m_destinationPath.string() + ".tmp"); }

std::filesystem::path AAtomicSave::BackupPath() const {
    return std::filesystem::path(m_destinationPath.string() + ".bak");
}

void AAtomicSave::Append(std::span<const uint8_t> bytes) {
    if (!VITREL_CHECK(m_handle >= 0)) throw Base::ObjectDisposedException();
    // Flushing first keeps the bytes in order: with 60000 buffered, 10000 more exceed 65536, so
    // the 60000 go out and the 10000 are buffered. A run of BufferSize or more finds the buffer
    // empty after this and bypasses it.
    if (m_buffer.size() + bytes.size() > BufferSize) FlushBuffer();
    if (bytes.size() >= BufferSize) {
        m_fileOperations->Write(m_handle, bytes);
        return;
    }
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
}

void AAtomicSave::FlushBuffer() {
    if (m_buffer.empty()) return;
    m_fileOperations->Write(m_handle, m_buffer);
    m_buffer.clear();
}

void AAtomicSave::Commit() {
    if (!VITREL_CHECK(m_handle >= 0 && !m_committed)) throw Base::ObjectDisposedException();
    // The temporary file is complete and on the device before any name changes.
    FlushBuffer();
    m_fileOperations->Sync(m_handle);
    const int handle = m_handle;
    // Cleared before Close so that the destructor does not close the same handle again if Close
    // throws.
    m_handle = -1;
    m_fileOperations->Close(handle);

    if (m_fileOperations->Exists(m_destinationPath)) {
        // A crash between these two renames leaves the old file as the backup
        // and no destination, which loading restores from.
        m_fileOperations->Rename(m_destinationPath, BackupPath());
        try {
            m_fileOperations->Rename(TempPath(), m_destinationPath);
        } catch (const Base::IOException&) {
            // A failure to restore the old file is swallowed, so the throw below still reports the
            // first error.
            try {
                m_fileOperations->Rename(BackupPath(), m_destinationPath);
            } catch (const Base::IOException&) {
            }
            throw;
        }
    } else {
        m_fileOperations->Rename(TempPath(), m_destinationPath);
    }
    // Set before SyncDirectory, which may throw: the temporary name is already gone.
    m_tempMoved = true;
    m_fileOperations->SyncDirectory(m_destinationPath.parent_path());
    m_committed = true;
}

}  // namespace Corvane::Core
