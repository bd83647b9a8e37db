/*
 * Keeps each document as one string in the platform's stored settings, under the name Filenames
 * gives its type; a text that could not be read goes under a second key, where the next save of
 * the document does not overwrite it.
 */
#include "platform/saving/DataKeeperStoredSettings.h"

#include "engine/storage/PlayerPrefs.h"

namespace Vitrel::Gameplay {

std::optional<std::string> DataKeeperStoredSettings::Load(Saving::DataType dataType) {
    const std::string name = m_filenames.Filename(dataType);
    // An empty name means an unknown type, which Filename has already logged.
    if (name.empty()) return std::nullopt;
    return Engine::PlayerPrefs::GetString(name, "");
}

void DataKeeperStoredSettings::Save(const std::string& saveFile, Saving::DataType dataType) {
    const std::string name = m_filenames.Filename(dataType);
    if (name.empty()) return;
    Engine::PlayerPrefs::SetString(name, saveFile);
    Engine::PlayerPrefs::Save();
}

void DataKeeperStoredSettings::KeepUnreadable(const std::string& text, Saving::DataType dataType) {
    const std::string name = m_filenames.Filename(dataType);
    if (name.empty()) return;
    Engine::PlayerPrefs::SetString(Saving::UnreadableName(name), text);
    Engine::PlayerPrefs::Save();
}

}  // namespace Vitrel::Gameplay
