/*
 * Maps document types to their storage names and back. Filename's switch is the one table for both
 * directions, so a name and its type cannot drift apart.
 */
#include "platform/saving/Filenames.h"

#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Vitrel::Saving {

const char* ToString(DataType dataType) {
    switch (dataType) {
        case DataType::Invalid: return "Invalid";
        case DataType::Gameplay: return "Gameplay";
        case DataType::Settings: return "Settings";
        case DataType::Tutorial: return "Tutorial";
        case DataType::Controls: return "Controls";
    }
    return nullptr;
}

std::string Filenames::Filename(DataType dataType) const {
    switch (dataType) {
        case DataType::Gameplay: return GAMEPLAY_DATA_FILENAME;
        case DataType::Settings: return SETTINGS_DATA_FILENAME;
        case DataType::Tutorial: return TUTORIAL_DATA_FILENAME;
        case DataType::Controls: return CONTROLS_DATA_FILENAME;
        default: break;
    }
    // Invalid is logged by its member name, a value outside the enumeration such as 9 by its
    // number.
    const char* name = ToString(dataType);
    Engine::Debug::LogError(name ? Base::Format("Unknown data type {0}", name)
                                 : Base::Format("Unknown data type {0}", static_cast<int>(dataType)));
    return std::string();
}

DataType Filenames::NameToType(std::string_view name) const {
    // Invalid is left out of the list, since asking Filename for it would log an error on each
    // search that gets that far.
    for (DataType type : {DataType::Gameplay, DataType::Settings, DataType::Tutorial, DataType::Controls})
        if (name == Filename(type)) return type;
    return DataType::Invalid;
}

}  // namespace Vitrel::Saving
