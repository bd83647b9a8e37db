#include "engine/storage/PlayerPrefs.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <map>
#include <mutex>
#include <system_error>
#include <variant>

#include "base/Format.h"
#include "engine/runtime/Debug.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Storage.h"

namespace Engine {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

struct State {
    std::recursive_mutex mutex;
    bool loaded = false;
    Values values;
};

State& S() {
    static State s_state;
    return s_state;
}

std::string Serialise(const Values& values) {
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [key, value] : values) {
        nlohmann::json entry = {{"key", key}};
        if (const int* i = std::get_if<int>(&value)) entry["int"] = *i;
        else if (const float* f = std::get_if<float>(&value)) entry["float"] = *f;
        else entry["string"] = std::get<std::string>(value);
        list.push_back(std::move(entry));
    }
    nlohmann::json doc = {{"version", 1}, {"settings", std::move(list)}};
    // Invalid UTF-8 in a string is replaced rather than failing the whole save.
    return doc.dump(1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// False when the text is not a settings file. Entries that do not fit (an
// unknown form, a value of the wrong kind, an int out of range) are skipped
// and counted in dropped.
bool Parse(const std::string& text, Values& out, int& dropped) {
    nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return false;
    auto settings = doc.find("settings");
    if (settings == doc.end() || !settings->is_array()) return false;
    out.clear();
    dropped = 0;
    for (const auto& entry : *settings) {
        ++dropped;  // until the entry is taken
        if (!entry.is_object()) continue;
        auto key = entry.find("key");
        if (key == entry.end() || !key->is_string()) continue;
        const std::string& k = key->get_ref<const std::string&>();
        if (auto i = entry.find("int"); i != entry.end()) {
            if (!i->is_number_integer()) continue;
            if (i->is_number_unsigned() && i->get<uint64_t>() > INT32_MAX) continue;
            const int64_t v = i->get<int64_t>();
            if (v < INT32_MIN || v > INT32_MAX) continue;
            out[k] = static_cast<int>(v);
        } else if (auto f = entry.find("float"); f != entry.end()) {
            if (!f->is_number()) continue;
            out[k] = f->get<float>();
        } else if (auto s = entry.find("string"); s != entry.end()) {
            if (!s->is_string()) continue;
            out[k] = s->get<std::string>();
        } else {
            continue;
        }
        --dropped;
    }
    return true;
}

// The n-th name beside the file for a copy kept aside: "<file>.corrupt",
// then "<file>.corrupt.1", ".2"...
std::filesystem::path KeptAsideName(const std::filesystem::path& file, int n) {
    return file.string() + ".corrupt" + (n == 0 ? std::string() : "." + std::to_string(n));
}

// The first of those names that is free, so an earlier copy is never replaced.
std::filesystem::path KeptAsidePath(const std::filesystem::path& file) {
    std::error_code ec;
    int n = 0;
    while (std::filesystem::exists(KeptAsideName(file, n), ec)) ++n;
    return KeptAsideName(file, n);
}

// Reads the file into out. A file that reads but loses entries on the way
// is copied aside first, since the next save writes it without them.
bool ReadInto(const std::filesystem::path& file, Values& out) {
    std::string text;
    int dropped = 0;
    if (!AtomicFile::Read(file, text) || !Parse(text, out, dropped)) return false;
    if (dropped == 0) return true;
    // A run that ends without saving reads the same text again next time.
    std::string earlier;
    for (int n = 0; AtomicFile::Read(KeptAsideName(file, n), earlier); ++n)
        if (earlier == text) return true;
    const std::filesystem::path kept = KeptAsidePath(file);
    std::string error;
    if (AtomicFile::Write(kept, text, error))
        Debug::LogWarning(Base::Format(
            "Stored settings {0} dropped entries that could not be read ({1}); the original is kept as {2}",
            file.string(), dropped, kept.string()));
    else
        Debug::LogError(Base::Format("Stored settings {0} dropped entries that could not be read ({1}), and the original "
                                     "could not be kept as {2}: {3}",
                                     file.string(), dropped, kept.filename().string(), error));
    return true;
}

// Moves a settings file that cannot be read or parsed aside, so that no
// later save replaces it and the player's settings can still be recovered.
void KeepUnreadable(const std::filesystem::path& file) {
    const std::filesystem::path kept = KeptAsidePath(file);
    std::error_code ec;
    std::filesystem::rename(file, kept, ec);
    if (ec) Debug::LogError(Base::Format("Stored settings {0} could not be kept as {1}: {2}", file.string(),
                                         kept.filename().string(), ec.message()));
    else Debug::LogWarning(Base::Format("Kept the unreadable stored settings as {0}", kept.string()));
}

void EnsureLoaded(State& s) {
    if (s.loaded) return;
    s.loaded = true;
    s.values.clear();
    std::filesystem::path file = PlayerPrefs::FilePath();
    std::error_code ec;
    // A temporary file is what an interrupted save leaves behind; the
    // settings file still holds the last complete save.
    std::filesystem::remove(AtomicFile::TempPath(file), ec);
    if (ReadInto(file, s.values)) return;
    bool hadFile = std::filesystem::exists(file, ec);
    if (hadFile) KeepUnreadable(file);
    std::filesystem::path backup = AtomicFile::BackupPath(file);
    if (ReadInto(backup, s.values)) {
        Debug::LogWarning(Base::Format("Stored settings {0} {1}; restored from {2}", file.string(),
                                       hadFile ? "are damaged" : "are missing", backup.filename().string()));
        std::string error;
        if (!AtomicFile::Write(file, Serialise(s.values), error))
            Debug::LogError(Base::Format("Stored settings could not be restored to {0}: {1}", file.string(), error));
        return;
    }
    s.values.clear();
    if (hadFile) Debug::LogError(Base::Format("Stored settings {0} are damaged and have no good backup; starting empty",
                                              file.string()));
}

template <typename T>
T Get(std::string_view key, T fallback) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) return fallback;
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
}

void Set(std::string_view key, Value value) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    auto it = s.values.find(key);
    if (it == s.values.end()) s.values.emplace(std::string(key), std::move(value));
    else it->second = std::move(value);
}

}  // namespace

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) { return Get<int>(key, defaultValue); }
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) { return Get<float>(key, defaultValue); }
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Get<std::string>(key, std::string(defaultValue));
}
void PlayerPrefs::SetInt(std::string_view key, int value) { Set(key, value); }
void PlayerPrefs::SetFloat(std::string_view key, float value) { Set(key, value); }
void PlayerPrefs::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

bool PlayerPrefs::HasKey(std::string_view key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    return s.values.find(key) != s.values.end();
}

void PlayerPrefs::DeleteKey(std::string_view key) {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    if (auto it = s.values.find(key); it != s.values.end()) s.values.erase(it);
}

void PlayerPrefs::DeleteAll() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    s.values.clear();
}

bool PlayerPrefs::Save() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    EnsureLoaded(s);
    std::filesystem::path file = FilePath();
    std::string error;
    if (AtomicFile::Write(file, Serialise(s.values), error)) return true;
    Debug::LogError(Base::Format("Stored settings could not be saved to {0}: {1}", file.string(), error));
    return false;
}

std::filesystem::path PlayerPrefs::FilePath() { return Storage::PersistentDataPath() / "storedsettings.json"; }

void PlayerPrefs::Unload() {
    State& s = S();
    std::lock_guard lock(s.mutex);
    s.loaded = false;
    s.values.clear();
}

}  // namespace Engine
