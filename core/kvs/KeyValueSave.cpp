/*
 * Keeps a store of chunks in memory and moves it to and from a file stream, with a digest for each
 * record. Loading checks and decodes record by record; when the main file is damaged, or missing
 * while a backup exists, the backup is read and saved back. Saving is skipped unless the store's
 * own flag or a chunk's flag reports a change. The store's flag covers what chunks cannot report,
 * such as their own removal or a failed write.
 */
#include "core/kvs/KeyValueSave.h"

#include "core/Log.h"

namespace Corvane::Core::KVS {

KeyValueSave::KeyValueSave(std::unique_ptr<IKeyValueSaveFileStream> fileSystem) : m_fileStream(std::move(fileSystem)) {
    Load(false);
}

bool KeyValueSave::HasUnsavedModifications() const {
    if (m_isModified) return true;
    for (const auto& [id, chunk] : m_chunks) {
        if (chunk.IsModified()) return true;
    }
    if (m_customChunks) {
        for (const auto& [id, chunk] : *m_customChunks) {
            if (chunk.IsModified()) return true;
        }
    }
    return false;
}

// Local changes win unless forceLoad is set. Without a main file the backup is tried, and with
// neither file the store is left as it is.
void KeyValueSave::Load(bool forceLoad) {
    if (HasUnsavedModifications() && !forceLoad) {
        Log::Warning(LogID::KVS(), "Attempted to load with local modifications! Did not load data!");
        return;
    }
    if (!m_fileStream->Exists()) {
        if (m_fileStream->BackupExists()) RestoreBackup();
        return;
    }
    size_t records = 0;
    const bool complete = ReadFile(*m_fileStream, false, &records);
    m_isModified = false;
    // Every save writes at least one record, so an empty main file is what
    // a crash or a full disk left behind: damage, when a backup can help.
    if (complete && (records > 0 || !m_fileStream->BackupExists())) return;
    // Must come before the steps below, since both can save over the damaged file.
    KeepDamagedMainFile();
    if (m_fileStream->BackupExists()) {
        RestoreBackup();
    } else {
        EraseAll(true);
        Log::Error(LogID::KVS(), "No backup exists! Failed to restore backup,");
    }
}

// Returns false for any failure, leaving the caller to choose the recovery. Records read before
// the failure are already in the store by then.
bool KeyValueSave::ReadFile(IKeyValueSaveFileStream& stream, bool backup, size_t* records) {
    // A damaged file must not stop start-up: any read or decode error is
    // treated like a digest mismatch at that record.
    try {
        const auto reader = backup ? stream.OpenBackupRead() : stream.OpenRead();
        return ReadFromStream(*reader, records);
    } catch (const std::exception& error) {
        Log::Error(LogID::KVS(), "Exception when reading from disk! {0}", std::string(error.what()));
        return false;
    }
}

bool KeyValueSave::ReadFromStream(IKeyValueSaveReader& reader, size_t* records) {
    Digest128 digest;
    uint32_t chunkId = 0;
    std::vector<uint8_t> data;
    while (reader.ReadChunk(digest, chunkId, data)) {
        // The digest is checked before decoding, and the first mismatch ends the read, so later
        // records are not looked at.
        if (!ValidateHash(digest, data)) return false;
        // Counts a record once its digest matches, before it is decoded.
        if (records != nullptr) ++*records;
        if (chunkId < CUSTOM_CHUNKS_START) {
            const auto id = static_cast<uint16_t>(chunkId);
            if (auto it = m_chunks.find(id); it != m_chunks.end()) {
                it->second.Load(std::move(data));
            } else {
                // Decode first, so a payload that fails leaves no empty chunk behind.
                Data::KVSChunk chunk;
                chunk.Load(std::move(data));
                m_chunks.emplace(id, std::move(chunk));
            }
        } else {
            LoadCustomChunk(chunkId, std::move(data));
        }
        // The vector was moved from, so its state is unspecified; the next record starts with an
        // empty one.
        data = {};
    }
    return true;
}

// A failed copy is only logged, so that recovery goes on without it.
void KeyValueSave::KeepDamagedMainFile() {
    try {
        const auto copy = m_fileStream->KeepDamagedCopy();
        Log::Warning(LogID::KVS(), "Kept a copy of the damaged save file as {0}", copy.string());
    } catch (const std::exception& error) {
        Log::Error(LogID::KVS(), "Could not keep a copy of the damaged save file! {0}", std::string(error.what()));
    }
}

void KeyValueSave::RestoreBackup() {
    Log::Warning(LogID::KVS(), "Restoring backup!");
    if (ReadFile(*m_fileStream, true)) {
        Log::Info(LogID::KVS(), "Backup restored, saving back to disk.");
        // Twice, so that both the file and its backup hold the restored contents.
        m_isModified = true;
        Save();
        m_isModified = true;
        Save();
    } else {
        EraseAll(true);
        Log::Error(LogID::KVS(), "Failed to restore backup file!");
    }
}

void KeyValueSave::Save() {
    if (!HasUnsavedModifications()) {
        Log::Warning(LogID::KVS(), "Attempted to save with no local modifications, ignoring.");
        return;
    }
    try {
        const auto writer = m_fileStream->OpenWrite();
        WriteToStream(*writer);
        // Reached only when every chunk was written; an exception before this skips both the
        // commit and the clearing of the flag.
        writer->Commit();
        m_isModified = false;
    } catch (const Base::IOException& error) {
        Log::Error(LogID::KVS(), "Exception when writing to disk! {0}", error.Message());
        // Serialising cleared the chunks' flags; the store must still count as unsaved.
        m_isModified = true;
        // Comes after the flag is raised, so handlers already see the store as unsaved.
        DispatchWriteException(error);
    }
}

void KeyValueSave::WriteToStream(IKeyValueSaveWriter& writer) {
    // An empty store is written as one empty chunk: a file without records
    // reads as damage.
    if (m_chunks.empty() && (!m_customChunks || m_customChunks->empty())) GetOrCreateChunk(DEFAULT_CHUNK);
    for (auto& [id, chunk] : m_chunks) {
        // The digest is taken over the very bytes that are written, which is what ReadFromStream
        // checks later.
        const auto& bytes = chunk.ToBytes(false);
        writer.WriteChunk(GenerateHash(bytes), bytes, id);
    }
    WriteCustomChunks(writer, false);
}

void KeyValueSave::WriteCustomChunks(IKeyValueSaveWriter& writer, bool forceReserialize) {
    if (!m_customChunks) return;
    for (auto& [id, chunk] : *m_customChunks) {
        const auto& bytes = chunk.ToBytes(forceReserialize);
        // The id is widened first, so the shift is done in unsigned 32 bits and not in int.
        writer.WriteChunk(GenerateHash(bytes), bytes, static_cast<uint32_t>(id) << CUSTOM_BITSHIFT);
    }
}

// Tells the handlers which chunks the failed save held and how large each one is, under the same
// ids that the writer was given.
void KeyValueSave::DispatchWriteException(const Base::IOException& error) {
    KeyValueIOException report(error);
    for (auto& [id, chunk] : m_chunks) {
        report.RegisterChunkData(id, static_cast<int32_t>(chunk.ToBytes(false).size()));
    }
    if (m_customChunks) {
        for (auto& [id, chunk] : *m_customChunks) {
            report.RegisterChunkData(static_cast<uint32_t>(id) << CUSTOM_BITSHIFT,
                                     static_cast<int32_t>(chunk.ToBytes(false).size()));
        }
    }
    if (WriteException.HasHandlers()) WriteException.Invoke(report);
}

void KeyValueSave::EraseChunk(uint16_t chunk, bool autoSave) {
    // An unknown id changes nothing, so on an otherwise unmodified store the automatic save is
    // ignored.
    if (m_chunks.erase(chunk) > 0) m_isModified = true;
    if (autoSave) Save();
}

void KeyValueSave::EraseAll(bool autoSave) {
    if (!m_chunks.empty()) {
        m_chunks.clear();
        // The removed chunks can no longer report a change, so the store has to remember it.
        m_isModified = true;
    }
    EraseAllCustomChunks();
    if (autoSave) Save();
}

void KeyValueSave::EraseAllCustomChunks() {
    // Has to be checked before the reset, which discards the map itself.
    if (m_customChunks && !m_customChunks->empty()) m_isModified = true;
    m_customChunks.reset();
}

// Only the file is deleted; the chunks in memory stay, and a failure is logged rather than raised.
void KeyValueSave::DeleteFile() {
    try {
        m_fileStream->DeleteFile();
    } catch (const Base::IOException& error) {
        Log::Error(LogID::KVS(), "Exception when deleting from disk! {0}", error.Message());
    }
}

// Nothing is cleared first: a normal chunk with the same id is loaded over, and those with other
// ids stay.
void KeyValueSave::LoadFrom(IKeyValueSaveFileStream& stream) { ReadFile(stream, false); }

// Unlike Save, this writes even an unmodified store and lets write errors reach the caller.
void KeyValueSave::SaveTo(IKeyValueSaveFileStream& stream) {
    const auto writer = stream.OpenWrite();
    WriteToStream(*writer);
    writer->Commit();
}

// Asking for an unknown id adds an empty chunk, so this is no way to test whether one exists.
Data::KVSChunk& KeyValueSave::GetOrCreateChunk(uint16_t chunkId) { return m_chunks[chunkId]; }

Data::KVSCustomChunk& KeyValueSave::GetOrCreateCustomChunk(uint16_t chunkId) {
    // The map is made at the first custom chunk; until then the other methods skip custom chunks
    // altogether.
    if (!m_customChunks) m_customChunks.emplace();
    return (*m_customChunks)[chunkId];
}

void KeyValueSave::LoadCustomChunk(uint32_t fullId, std::vector<uint8_t> data) {
    GetOrCreateCustomChunk(fullId).Load(std::move(data));
}

}  // namespace Corvane::Core::KVS
