#pragma once
// What the manager hands to every screen besides its content: the players'
// menu inputs, the input that drives the screens now, the navigation
// history, and the running services.
#include <memory>
#include <string>
#include <vector>

#include "shell/startup/Services.h"
#include "ui/screens/framework/IUIContext.h"

namespace Vitrel::UI {

class UIContext final : public Mirel::UI::IUIContext {
public:
    // The menu inputs come from the provider; without one both are null.
    UIContext(IInputProvider* inputProvider, IGameplayProgression* gameplayProgression,
              ILeaderboardsService* leaderboardsService, std::shared_ptr<Vitrel::Services> services);

    IUIInput* InputPlayerOne() const { return m_inputPlayerOne; }
    IUIInput* InputPlayerTwo() const { return m_inputPlayerTwo; }
    // The input that drives the screens; starts as player one's.
    IUIInput* UIInput() const { return m_uiInput; }
    // Player two's input when given it, player one's for anything else.
    void SetUIInput(IUIInput* input) { m_uiInput = input && input == m_inputPlayerTwo ? m_inputPlayerTwo : m_inputPlayerOne; }

    // The class name of each screen that became current, in order (empty for
    // an entry without a screen object). Only grows.
    std::vector<std::string> History;

    IGameplayProgression* GameplayProgression() const { return m_gameplayProgression; }
    ILeaderboardsService* LeaderboardsService() const { return m_leaderboardsService; }
    // Held weakly: the bag holds the manager, which holds this context.
    std::shared_ptr<Vitrel::Services> Services() const { return m_services.lock(); }

private:
    IUIInput* m_inputPlayerOne = nullptr;
    IUIInput* m_inputPlayerTwo = nullptr;
    IUIInput* m_uiInput = nullptr;
    IGameplayProgression* m_gameplayProgression;
    ILeaderboardsService* m_leaderboardsService;
    std::weak_ptr<Vitrel::Services> m_services;
};

}  // namespace Vitrel::UI
