#include "backend/services/periphery/ConsentService.h"

#include "backend/Request.h"
#include "backend/ZephronLogID.h"
#include "backend/services/periphery/ConsentHelpers.h"
#include "core/Log.h"

namespace Corvane::Zephron::Services {

using RequestManager::Request;

namespace {
constexpr const char* kPlatform = "android";
}

void ConsentService::Start(RequestManager::ARequestManager<Error>& requestManager,
                           IOnlineServiceManager& serviceManager) {
    OnlineService::Start(requestManager, serviceManager);
    m_currentConsent = nullptr;
}

Base::Task<std::shared_ptr<Consent>> ConsentService::CheckConsentStatus() {
    const std::weak_ptr<bool> alive = AliveToken();
    auto request = std::make_shared<Request>(GetServiceURL("check"), Request::Options::RequireAuth);
    request->SetArgument("platform", kPlatform);
    const ResponsePtr response = co_await PostAsync(std::move(request));
    if (alive.expired() || !IsUsableAnswer(response)) co_return nullptr;
    const Core::JSONObject* body = response->ResponseData();
    std::shared_ptr<Consent> consent = body != nullptr ? Consent::Create(*body) : nullptr;
    m_currentConsent = consent;
    co_return consent;
}

Base::Task<bool> ConsentService::UpdateConsent(ConsentAction action) {
    if (action == ConsentAction::None) {
        Core::Log::Error(LogID::ZEPHRON(),
                         "Consent updates must have a valid consent action. You can't say the user hasn't provided an "
                         "action.");
        co_return false;
    }
    auto request = std::make_shared<Request>(GetServiceURL("update"), Request::Options::RequireAuth);
    request->SetArgument("platform", kPlatform);
    request->SetArgument("action", ConsentHelpers::ToZephronString(action));
    const ResponsePtr response = co_await PostAsync(std::move(request));
    co_return response != nullptr && response->IsSuccessful();
}

}  // namespace Corvane::Zephron::Services
