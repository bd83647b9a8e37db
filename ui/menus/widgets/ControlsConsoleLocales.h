#pragma once
// The console-specific wording of the controls texts ("Press A" on one
// console, "Press Cross" on another): a table of localisation keys and the
// texts that replace theirs on this console.
#include <map>
#include <string>

#include "engine/content/Asset.h"

namespace Vitrel::UI {

using ControlsLocales = std::map<std::string, std::string>;

class ControlsConsoleLocales : public Engine::DataAsset {
public:
    ControlsLocales _dic;

    // Overwrites the entries of `locales` that this table names; keys the
    // loaded language does not have are not added.
    void SetConsoleLocales(std::map<std::string, std::string>& locales) const;
};

}  // namespace Vitrel::UI
