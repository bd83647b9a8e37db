#pragma once
// Stored settings: small values by string key (int, float or string), kept
// in one file of the persistent data folder, "storedsettings.json". The file
// is read on first use; Save writes it atomically (AtomicFile.h). When the
// file is missing or damaged but its backup is good, the backup is restored;
// a temporary file left by an interrupted save is ignored and removed.
//
// A key holds one value; reading it as another kind answers the default.
// Changes live in memory until Save. Callable from any thread.
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class PlayerPrefs {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Writes the settings to disk; false (with an error logged) on failure.
    static bool Save();

    // The settings file in the current data folder.
    static std::filesystem::path FilePath();
    // Forgets the values in memory (unsaved changes too); the next use reads
    // the file again, as at start-up.
    static void Unload();
};

}  // namespace Engine
