#pragma once
// The localisation keys of the loading tips, one of which a tip label shows.
#include <string>
#include <vector>

#include "engine/content/Asset.h"

namespace Vitrel::UI {

class TipsKeys : public Engine::DataAsset {
public:
    std::vector<std::string> LocalisedTipKeys;
};

}  // namespace Vitrel::UI
