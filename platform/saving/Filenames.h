#pragma once
// The names the four documents are stored under.
#include <string>
#include <string_view>

#include "platform/saving/DataType.h"

namespace Vitrel::Saving {

class Filenames {
public:
    static constexpr const char* GAMEPLAY_DATA_FILENAME = "gameplaySave";
    static constexpr const char* SETTINGS_DATA_FILENAME = "settingsSave";
    static constexpr const char* TUTORIAL_DATA_FILENAME = "tutorialSave";
    static constexpr const char* CONTROLS_DATA_FILENAME = "controlsSave";

    // The document's name; any other type logs "Unknown data type {0}" as
    // an error and answers the empty string.
    std::string Filename(DataType dataType) const;
    // The type stored under the name (exact, case-sensitive); Invalid for
    // any other name.
    DataType NameToType(std::string_view name) const;
};

}  // namespace Vitrel::Saving
