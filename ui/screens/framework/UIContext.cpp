/*
 * Asks the provider for both menu inputs once, at construction, and keeps the plain pointers.
 */
#include "ui/screens/framework/UIContext.h"

namespace Vitrel::UI {

UIContext::UIContext(IInputProvider* inputProvider, IGameplayProgression* gameplayProgression,
                     ILeaderboardsService* leaderboardsService, std::shared_ptr<Vitrel::Services> services)
    : m_gameplayProgression(gameplayProgression),
      m_leaderboardsService(leaderboardsService),
      m_services(services) {
    if (inputProvider) {
        m_inputPlayerOne = inputProvider->UIInput1();
        m_inputPlayerTwo = inputProvider->UIInput2();
    }
    // Has to follow the block above: copied any earlier, it would still be null.
    m_uiInput = m_inputPlayerOne;
}

}  // namespace Vitrel::UI
