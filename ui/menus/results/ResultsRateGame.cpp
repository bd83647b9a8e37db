// The rate-the-game popup, offered a second into the carousel when the
// backend's configuration switches it on and the player's progression says
// it is due; the main buttons wait until it has closed.
#include <algorithm>
#include <cctype>
#include <exception>

#include "backend/manager/ZephronManager.h"
#include "backend/services/RemoteConfigService.h"
#include "core/Log.h"
#include "core/NetworkState.h"
#include "gameplay/levels/GameplayProgressionData.h"
#include "ui/menus/results/ResultsScreen.h"
#include "ui/menus/widgets/LogID.h"
#include "ui/screens/framework/IUIManager.h"
#include "ui/screens/framework/UIActionsContext.h"
#include "ui/screens/framework/UIViewData.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI {

namespace {

using Data::UIIdConverter;
using Data::VitrelUIId;

bool RateGameEnabled() {
    using Corvane::Zephron::ZephronManager;
    if (!ZephronManager::Exists()) return false;
    auto* config = ZephronManager::Instance()->GetService<Corvane::Zephron::Services::RemoteConfigService>();
    auto resource = config ? config->GetResource(ResultsScreen::kRateGameResource) : nullptr;
    if (!resource) return false;
    // An unknown network state lets the popup through; only a known
    // offline one stops it.
    if (Corvane::Core::NetworkState::CurrentState() == Corvane::Core::NetworkState::Status::Offline) return false;
    std::string enabled = resource->GetResourceValue("enabled", "false");
    std::transform(enabled.begin(), enabled.end(), enabled.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return enabled == "true";
}

}  // namespace

bool ResultsScreen::ShouldShowRateGame() const {
    const Gameplay::GameplayProgressionData* progression = Progression();
    if (!progression) return false;
    const int next = progression->NextRateGameWorld();
    return next > 0 && next <= WorldIndex() + 1 && RateGameEnabled();
}

Base::Task<void> ResultsScreen::ShowRateGameAfterScores(Engine::Ref<ResultsScreen> screen) {
    try {
        // Each wait is built before its co_await: g++ 12 destroys a temporary
        // made inside the expression twice, and the last one holds the screen.
        Base::Task<void> delay = Base::Task<>::Delay(kRateGameDelayMilliseconds);
        co_await delay;
        if (ResultsScreen* s = screen.get()) s->OpenRateGame();
        else co_return;
        co_await Base::Task<>::WaitForEndOfFrame();
        auto backOnResults = [screen] {
            ResultsScreen* s = screen.get();
            if (!s) return true;
            Mirel::UI::IUIManager* manager = s->m_context ? s->m_context->Manager() : nullptr;
            return !manager || UIIdConverter::ToEnum(manager->GetCurrentUiId()) == VitrelUIId::Results;
        };
        Base::Task<void> closed = Base::Task<>::WaitUntil(backOnResults);
        co_await closed;
        if (ResultsScreen* s = screen.get()) s->ShowMainButtons();
    } catch (const std::exception& e) {
        Corvane::Core::Log::Error(LogID::UI(), "ResultsScreen: the rate-game wait ended: {0}", e.what());
    }
}

void ResultsScreen::OpenRateGame() {
    if (Gameplay::GameplayProgressionData* progression = Progression())
        progression->SetNextRateGameWorld(progression->NextRateGameWorld() == 1 ? 4 : -1);
    Mirel::UI::IUIManager* manager = m_context ? m_context->Manager() : nullptr;
    if (!manager) return;
    // A popup that cannot open must not keep the buttons away: the wait
    // that follows sees the results still on top and shows them.
    try {
        manager->Push(UIIdConverter::ToId(VitrelUIId::RateGamePopup), m_rateGameData);
    } catch (const std::exception& e) {
        Corvane::Core::Log::Error(LogID::UI(), "ResultsScreen: the rate-game popup did not open: {0}", e.what());
    }
}

}  // namespace Vitrel::UI
