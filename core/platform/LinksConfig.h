#pragma once
// The hosts the outward links point at: the maker's link service, its
// cross-promotion service and its customer-support site. A settings asset
// listed in "ConfigManagerData"; without it the placeholder hosts below.
#include <string>

#include "engine/content/Asset.h"

namespace Corvane::Core {

class LinksConfig : public Engine::DataAsset {
public:
    std::string m_linkHost = "https://links.corvane.example";
    std::string m_crossPromotionHost = "https://games.corvane.example";
    std::string m_customerSupportHost = "https://support.corvane.example";
};

// Registers "Corvane.Core.LinksConfig".
void RegisterPlatformContentTypes();

}  // namespace Corvane::Core
