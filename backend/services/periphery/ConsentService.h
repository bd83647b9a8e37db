#pragma once
// Asks the backend which privacy consent the signed-in user still has to
// give (with the texts to show) and reports the user's choice. Both calls
// need a session.
//
//   std::shared_ptr<Consent> consent = co_await consentService.CheckConsentStatus();
//   bool sent = co_await consentService.UpdateConsent(ConsentAction::OptIn);
#include <memory>

#include "backend/OnlineService.h"
#include "backend/services/periphery/Consent.h"
#include "base/Task.h"

namespace Corvane::Zephron::Services {

class ConsentService : public OnlineService {
public:
    std::optional<std::string> ServiceURLName() const override { return "consent"; }
    std::optional<std::string> ServiceVersionString() const override { return "v1"; }
    // Keeps the request manager and forgets the last consent.
    void Start(RequestManager::ARequestManager<Error>& requestManager, IOnlineServiceManager& serviceManager) override;

    // The consent read from a usable answer (also kept as CurrentConsent), or
    // null with CurrentConsent unchanged. Errors Consent::Create raises fail
    // the task.
    Base::Task<std::shared_ptr<Consent>> CheckConsentStatus();
    // Whether the backend took the choice; None is refused without sending.
    Base::Task<bool> UpdateConsent(ConsentAction action);

    const std::shared_ptr<Consent>& CurrentConsent() const { return m_currentConsent; }
    void SetCurrentConsent(std::shared_ptr<Consent> consent) { m_currentConsent = std::move(consent); }

private:
    std::shared_ptr<Consent> m_currentConsent;
};

}  // namespace Corvane::Zephron::Services
