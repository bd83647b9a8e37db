/*
 * Ties a test's files and its captured log to the lifetime of two objects, so a test starts in an
 * empty directory and the earlier console sink returns when it ends. Save files pass through
 * ReadFile and WriteFile as whole byte vectors, which lets a test damage one and put it back. Hex
 * and FromHex convert such bytes to and from text that is easy to compare.
 */
#pragma once
// Shared helpers of the save-store tests: a temporary folder, captured log
// lines and byte helpers.
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "base/DateTime.h"
#include "core/Console.h"

namespace KVSTest {

using Bytes = std::vector<uint8_t>;

class TempFolder {
public:
    TempFolder() {
        // mkdtemp replaces the six X characters in the buffer it is given, so the pattern must be
        // a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "vitrel-kvs-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        // With an error code remove_all reports failure instead of throwing out of the destructor.
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    const std::filesystem::path& Path() const { return m_path; }
    std::filesystem::path operator/(const std::string& name) const { return m_path / name; }

private:
    std::filesystem::path m_path;
};

// Captures console lines, without the "[KVS]<time> " prefix.
class LogCapture {
public:
    LogCapture() {
        // The sink holds this pointer, so the capture must stay at one address until its
        // destructor puts the previous sink back.
        m_previous = Corvane::Core::Console::SetSink([this](Corvane::Core::ConsoleSeverity, const std::string& line) {
            std::string text = line;
            if (text.rfind('[', 0) == 0) {
                size_t at = text.find(']');
                if (at != std::string::npos && at + 1 < text.size() && text[at + 1] == '<') at = text.find('>', at);
                // In "[KVS]<1> ok" the ']' is at 4 and the '>' at 7, so the text starts at 9; min
                // keeps substr in range when nothing follows the prefix.
                if (at != std::string::npos) text = text.substr(std::min(text.size(), at + 2));
            }
            m_lines.push_back(text);
        });
    }
    ~LogCapture() { Corvane::Core::Console::SetSink(m_previous); }
    const std::vector<std::string>& Lines() const { return m_lines; }
    void Clear() { m_lines.clear(); }
    bool Contains(const std::string& line) const {
        for (const auto& l : m_lines) {
            if (l == line) return true;
        }
        return false;
    }

private:
    Corvane::Core::Console::Sink m_previous;
    std::vector<std::string> m_lines;
};

// tests/fixtures/kvs: from VITREL_SOURCE_DIR when the test environment has
// it, else found from this file's own path.
inline std::filesystem::path FixturesPath() {
    if (const char* root = std::getenv("VITREL_SOURCE_DIR")) return std::filesystem::path(root) / "tests/fixtures/kvs";
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "fixtures/kvs";
}

// A UTC date-time from Unix seconds and nanoseconds.
inline Base::DateTime UnixUtc(int64_t seconds, int64_t nanoseconds = 0) {
    // A tick is 100 ns: 1 s and 250 ns give 10,000,002 ticks past the epoch, the remainder being
    // cut off.
    return Base::DateTime(Base::DateTime::UnixEpochTicks + seconds * 10'000'000 + nanoseconds / 100,
                          Base::DateTimeKind::Utc);
}

// A file that can't be opened gives an empty vector, just like an empty file.
inline Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

inline std::string Hex(const Bytes& bytes) {
    static constexpr char Digits[] = "0123456789abcdef";
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (i) text.push_back(' ');
        text.push_back(Digits[bytes[i] >> 4]);
        text.push_back(Digits[bytes[i] & 15]);
    }
    return text;
}

// Characters other than 0-9 and a-f are skipped, even between the two digits of a byte, and an
// unpaired last digit is dropped.
inline Bytes FromHex(const std::string& text) {
    Bytes bytes;
    int high = -1;
    for (const char c : text) {
        int v = -1;
        if (c >= '0' && c <= '9') v = c - '0';
        else if (c >= 'a' && c <= 'f') v = c - 'a' + 10;
        if (v < 0) continue;
        if (high < 0) {
            high = v;
        } else {
            bytes.push_back(static_cast<uint8_t>(high << 4 | v));
            high = -1;
        }
    }
    return bytes;
}

}  // namespace KVSTest
