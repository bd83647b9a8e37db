#pragma once
// The outward links: the store page, the maker's other games, subscription
// management and customer support. The support link carries the facts of
// every registered ISupportInfoProvider, the default one first.
#include <memory>
#include <string>
#include <vector>

#include "core/platform/ISupportInfoProvider.h"

namespace Corvane::Core {

class LinksConfig;

class Links {
public:
    // Providers are kept for the run and asked in registration order.
    static void RegisterSupportInfoProvider(std::shared_ptr<const ISupportInfoProvider> provider);

    static std::string RateGame();
    static std::string MoreGames();
    static std::string ManageSubscriptions();
    // Support host + "?" + key=value pairs joined with "&", values escaped.
    static std::string CustomerSupport();

    // Drops every provider but the default one (tests).
    static void ResetProviders();

private:
    static std::vector<std::shared_ptr<const ISupportInfoProvider>>& s_supportInfoProviders();
    static const LinksConfig& Hosts();
    static SupportArgs s_cachedSupportDictionary;
};

}  // namespace Corvane::Core
