/*
 * Puts the game's translation and a once-per-run gate in front of the base class's forced-upgrade
 * alert. The text getters pass the base class's keys through Translated, and ConsumeAsync clears
 * the way before the base class takes over.
 */
#include "platform/profiles/VTForceUpgradeHandler.h"

#include "engine/content/ContentType.h"
#include "localisation/LocalisationManager.h"
#include "platform/profiles/MultiProfileManager.h"

namespace Vitrel {

using Corvane::Localisation::LocalisationManager;
using Corvane::RequestManager::ErrorResponses;

// Each getter passes its own string, so references to title and body can be held together; calling
// the same getter again overwrites its text. Without a localisation manager the key itself is
// shown.
const std::string& VTForceUpgradeHandler::Translated(const std::string& key, std::string& into) {
    into = LocalisationManager::Exists() ? LocalisationManager::Instance()->Translate(key) : key;
    return into;
}

const std::string& VTForceUpgradeHandler::Title() const { return Translated(ForceUpgradeHandler::Title(), m_title); }
const std::string& VTForceUpgradeHandler::Body() const { return Translated(ForceUpgradeHandler::Body(), m_body); }
const std::string& VTForceUpgradeHandler::Button() const { return Translated(ForceUpgradeHandler::Button(), m_button); }

Base::Task<ErrorResponses> VTForceUpgradeHandler::ConsumeAsync(Corvane::Zephron::Error errorCode) {
    if (s_showing) return Base::Task<ErrorResponses>::FromResult(ErrorResponses::Fatal);
    // Set before the alert starts, so a second error arriving meanwhile already gets the finished
    // Fatal answer above.
    s_showing = true;
    if (m_services && m_services->InputManager) m_services->InputManager->SetMode(InputMode::Disabled);
    MultiProfileManager::Instance()->HideProfileMenu();
    return ForceUpgradeHandler::ConsumeAsync(errorCode);
}

void VTForceUpgradeHandler::RegisterContent() {
    Engine::ContentType<VTForceUpgradeHandler>("Vitrel.VTForceUpgradeHandler")
        .Base<Corvane::Zephron::ForceUpgradeHandler>()
        .Field("m_iosUpgradeURL", &VTForceUpgradeHandler::m_iosUpgradeURL)
        .Field("m_androidUpgradeURL", &VTForceUpgradeHandler::m_androidUpgradeURL);
}

}  // namespace Vitrel
