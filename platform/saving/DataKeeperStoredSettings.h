#pragma once
// The other store: each document as one stored setting of the platform
// (Engine::PlayerPrefs) named after the document, saved at once. The game
// does not use it; it keeps the same documents without the backend.
#include "platform/saving/Filenames.h"
#include "platform/saving/IDataKeeper.h"

namespace Vitrel::Gameplay {

class DataKeeperStoredSettings final : public Saving::IDataKeeper {
public:
    // The stored setting, the empty string when there is none; none for an
    // unknown type.
    std::optional<std::string> Load(Saving::DataType dataType) override;
    void Save(const std::string& saveFile, Saving::DataType dataType) override;
    // The stored setting "<name>.unreadable", saved at once.
    void KeepUnreadable(const std::string& text, Saving::DataType dataType) override;

private:
    Saving::Filenames m_filenames;
};

}  // namespace Vitrel::Gameplay
