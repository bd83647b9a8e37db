/*
 * Turns a save name into its main, backup and temporary paths and moves records between those
 * files and memory. A Reader loads the whole file when it is constructed, then each ReadChunk call
 * decodes one record and advances the position until the buffer is used up. A Writer encodes a
 * small header for each record and hands header and payload to the atomic file object, which the
 * caller finishes with Commit. Both sides must agree byte for byte on the record layout. The
 * digest is only carried here, so comparing it with the payload is the caller's task.
 */
#include "core/kvs/KeyValueSaveFileStream.h"

#include <fstream>
#include <limits>

#include "base/Exceptions.h"
#include "core/kvs/KVSFormatException.h"
#include "engine/storage/Storage.h"

namespace Corvane::Core::KVS {
namespace {

// The cast keeps the low byte of each shifted value, so 65536 is appended as 00 00 01 00.
void AppendLittleEndian32(std::vector<uint8_t>& out, uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

}  // namespace

KeyValueSaveFileStream::KeyValueSaveFileStream(const std::string& fileName)
    : KeyValueSaveFileStream(fileName, Engine::Storage::PersistentDataPath()) {}

// The extension is appended to the name rather than replacing one, so "slot.1" becomes
// "slot.1.sav".
KeyValueSaveFileStream::KeyValueSaveFileStream(const std::string& fileName, const std::filesystem::path& basePath,
                                               std::shared_ptr<IFileOperations> fileOperations)
    : m_filePath(basePath / (fileName + EXTENSION)), m_fileOperations(std::move(fileOperations)) {}

// The constructor does all the reading, so a missing file raises here and not at the first
// ReadChunk. Reads open the path directly and do not pass through m_fileOperations.
std::unique_ptr<IKeyValueSaveReader> KeyValueSaveFileStream::OpenRead() { return std::make_unique<Reader>(m_filePath); }

std::unique_ptr<IKeyValueSaveReader> KeyValueSaveFileStream::OpenBackupRead() {
    return std::make_unique<Reader>(WithSuffix(".bak"));
}

std::unique_ptr<IKeyValueSaveWriter> KeyValueSaveFileStream::OpenWrite() {
    return std::make_unique<Writer>(m_filePath, m_fileOperations);
}

bool KeyValueSaveFileStream::Exists() { return m_fileOperations->Exists(m_filePath); }

bool KeyValueSaveFileStream::BackupExists() { return m_fileOperations->Exists(WithSuffix(".bak")); }

// The backup has to go too, or BackupExists would still report the deleted save. A ".corrupt" copy
// stays.
void KeyValueSaveFileStream::DeleteFile() {
    m_fileOperations->Remove(m_filePath);
    m_fileOperations->Remove(WithSuffix(".bak"));
    m_fileOperations->Remove(WithSuffix(".tmp"));
}

std::filesystem::path KeyValueSaveFileStream::KeepDamagedCopy() {
    const std::filesystem::path copy = WithSuffix(".corrupt");
    std::error_code error;
    // Copying leaves the main file in place, and overwriting means just the latest damaged copy is
    // kept.
    std::filesystem::copy_file(m_filePath, copy, std::filesystem::copy_options::overwrite_existing, error);
    if (error) throw Base::IOException("Cannot copy '" + m_filePath.string() + "': " + error.message());
    return copy;
}

KeyValueSaveFileStream::Reader::Reader(const std::filesystem::path& filePath) {
    // Opening at the end lets tellg report the size; it gives -1 on failure, hence the sign check
    // before the unsigned comparison.
    std::ifstream file(filePath, std::ios::binary | std::ios::ate);
    if (!file) throw Base::FileNotFoundException("Cannot open '" + filePath.string() + "'");
    const std::streamoff size = file.tellg();
    if (size < 0) throw Base::IOException("Cannot read '" + filePath.string() + "'");
    // Checked before the resize, so an oversized file is refused without allocating memory for it.
    if (static_cast<uint64_t>(size) > MaxFileSize) {
        throw KVSFormatException("Save file '" + filePath.string() + "' is too large");
    }
    m_file.resize(static_cast<size_t>(size));
    file.seekg(0);
    if (!file.read(reinterpret_cast<char*>(m_file.data()), size)) {
        throw Base::IOException("Cannot read '" + filePath.string() + "'");
    }
}

// Returns false only at a record boundary. After an exception the position may be inside a record,
// so reading cannot resume with the next one.
bool KeyValueSaveFileStream::Reader::ReadChunk(Digest128& digest, uint32_t& chunkId, std::vector<uint8_t>& data) {
    digest = {};
    chunkId = 0;
    data.clear();
    if (m_pos >= m_file.size()) return false;

    const auto need = [this](size_t count, const char* what) {
        // Comparing with the bytes left, instead of adding count to m_pos, cannot overflow; m_pos
        // never passes the end.
        if (count > m_file.size() - m_pos) throw KVSFormatException(std::string("Save record ends inside its ") + what);
    };
    const auto readLittleEndian32 = [this, &need](const char* what) {
        need(4, what);
        uint32_t v = 0;
        for (int i = 3; i >= 0; --i) v = (v << 8) | m_file[m_pos + i];
        m_pos += 4;
        return v;
    };

    chunkId = readLittleEndian32("id");

    uint32_t textLength = 0;
    // Low seven bits come first, and a set high bit means another byte follows: C8 01 gives 72 +
    // 128 = 200. The shift limit allows five bytes at most and keeps the shift below 32.
    for (int shift = 0;; shift += 7) {
        if (shift > 28) throw KVSFormatException("Save record has a bad digest length");
        need(1, "digest length");
        const uint8_t byte = m_file[m_pos++];
        textLength |= static_cast<uint32_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0) break;
    }
    if (textLength > MaxDigestTextLength) throw KVSFormatException("Save record has a bad digest length");
    need(textLength, "digest");
    const std::string_view text(reinterpret_cast<const char*>(m_file.data() + m_pos), textLength);
    m_pos += textLength;
    const auto parsed = HashUtils::Parse(text);
    if (!parsed) throw KVSFormatException("Save record has an unreadable digest");
    digest = *parsed;

    // Read as signed, so FF FF FF FF is -1 and is refused before the conversion to size_t could
    // make it huge.
    const auto length = static_cast<int32_t>(readLittleEndian32("payload length"));
    if (length < 0) throw KVSFormatException("Save record has a negative payload length");
    // A file cut inside the payload gives shorter data, which fails its digest.
    const size_t available = std::min(static_cast<size_t>(length), m_file.size() - m_pos);
    data.assign(m_file.begin() + static_cast<std::ptrdiff_t>(m_pos),
                m_file.begin() + static_cast<std::ptrdiff_t>(m_pos + available));
    // After a cut payload this lands on the end of the buffer, so the next call returns false.
    m_pos += available;
    return true;
}

KeyValueSaveFileStream::Writer::Writer(const std::filesystem::path& filePath,
                                       std::shared_ptr<IFileOperations> fileOperations)
    : m_file(filePath, std::move(fileOperations)) {}

void KeyValueSaveFileStream::Writer::WriteChunk(const Digest128& digest, std::span<const uint8_t> data,
                                                uint32_t chunkId) {
    // The reader takes the length as a signed 32-bit number, so a larger payload could not be read
    // back.
    if (data.size() > static_cast<size_t>(std::numeric_limits<int32_t>::max())) {
        throw Base::IOException("Save record is too large");
    }
    const std::string text = HashUtils::ToText(digest);
    m_header.clear();
    AppendLittleEndian32(m_header, chunkId);
    // Mirrors the length loop in ReadChunk: 200 is written as C8, then 01.
    for (size_t n = text.size();; n >>= 7) {
        if (n < 0x80) {
            m_header.push_back(static_cast<uint8_t>(n));
            break;
        }
        m_header.push_back(static_cast<uint8_t>(n | 0x80));
    }
    m_header.insert(m_header.end(), text.begin(), text.end());
    AppendLittleEndian32(m_header, static_cast<uint32_t>(data.size()));
    m_file.Write(m_header);
    m_file.Write(data);
}

}  // namespace Corvane::Core::KVS
