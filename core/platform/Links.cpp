#include "core/platform/Links.h"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "base/Format.h"
#include "core/ConfigManager.h"
#include "core/platform/LinksConfig.h"
#include "core/platform/Parameters.h"
#include "engine/content/ContentType.h"
#include "engine/net/WebRequest.h"

namespace Corvane::Core {

SupportArgs Links::s_cachedSupportDictionary;

namespace {
std::string ShortNameLower() {
    std::string name = Parameters::AppShortName();
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}
}  // namespace

std::vector<std::shared_ptr<const ISupportInfoProvider>>& Links::s_supportInfoProviders() {
    static std::vector<std::shared_ptr<const ISupportInfoProvider>> providers{std::make_shared<DefaultSupportInfoProvider>()};
    return providers;
}

void Links::RegisterSupportInfoProvider(std::shared_ptr<const ISupportInfoProvider> provider) {
    if (provider) s_supportInfoProviders().push_back(std::move(provider));
}

void Links::ResetProviders() { s_supportInfoProviders().resize(1); }

const LinksConfig& Links::Hosts() {
    static const LinksConfig fallback;
    auto manager = ConfigManager::Instance();
    auto config = manager ? manager->GetConfig<LinksConfig>() : nullptr;
    // The registry keeps its assets for the run, so the reference stays good.
    return config ? *config : fallback;
}

std::string Links::RateGame() { return Hosts().m_linkHost + Base::Format("/play/{0}", ShortNameLower()); }

std::string Links::ManageSubscriptions() {
    return Hosts().m_linkHost + Base::Format("/{0}/manageplaysub", ShortNameLower());
}

std::string Links::MoreGames() {
    return Hosts().m_crossPromotionHost + Base::Format("/moregames/{0}?games={1}", "play", ShortNameLower());
}

std::string Links::CustomerSupport() {
    s_cachedSupportDictionary.Clear();
    for (const auto& provider : s_supportInfoProviders()) provider->AppendSupportArgs(s_cachedSupportDictionary);
    std::string query;
    for (const auto& [key, value] : s_cachedSupportDictionary) {
        if (!query.empty()) query += "&";
        query += Base::Format("{0}={1}", key, Engine::WebRequest::EscapeURL(value));
    }
    return Hosts().m_customerSupportHost + Base::Format("?{0}", query);
}

void RegisterPlatformContentTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, [] {
        Engine::ContentType<LinksConfig>("Corvane.Core.LinksConfig")
            .Field("m_linkHost", &LinksConfig::m_linkHost)
            .Field("m_crossPromotionHost", &LinksConfig::m_crossPromotionHost)
            .Field("m_customerSupportHost", &LinksConfig::m_customerSupportHost);
    });
}

}  // namespace Corvane::Core
