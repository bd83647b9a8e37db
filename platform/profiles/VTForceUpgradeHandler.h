#pragma once
// The game's forced-upgrade alert, on the backend manager's object: its
// title, body and button are localisation keys (the base class's authored
// texts), and its button opens the authored store page. It is shown once
// per run; later forced-upgrade errors end their requests without it.
#include <memory>
#include <string>

#include "backend/ForceUpgradeHandler.h"
#include "shell/startup/Services.h"

namespace Vitrel {

class VTForceUpgradeHandler : public Corvane::Zephron::ForceUpgradeHandler {
public:
    using ForceUpgradeHandler::ForceUpgradeHandler;

    const std::string& Title() const override;
    const std::string& Body() const override;
    const std::string& Button() const override;
    const std::string& URL() const override { return m_androidUpgradeURL; }

    // The profile manager hands the services over during its Initialise.
    void Init(std::shared_ptr<Services> services) { m_services = std::move(services); }

    Base::Task<Corvane::RequestManager::ErrorResponses> ConsumeAsync(Corvane::Zephron::Error errorCode) override;

    static bool IsShowing() { return s_showing; }
    // Tests only: a new run has shown nothing.
    static void ResetForTests() { s_showing = false; }

    static void RegisterContent();

private:
    static const std::string& Translated(const std::string& key, std::string& into);

    std::string m_iosUpgradeURL;
    std::string m_androidUpgradeURL;
    std::shared_ptr<Services> m_services;
    inline static bool s_showing = false;
    // The translations last handed out (the getters answer references).
    mutable std::string m_title;
    mutable std::string m_body;
    mutable std::string m_button;
};

}  // namespace Vitrel
