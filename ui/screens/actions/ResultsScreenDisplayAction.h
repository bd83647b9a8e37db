#pragma once
// Decides what follows a completed world: a callout on the HUD's label for
// the endless-like modes, the outro after the last story world, and then
// the results screen with the view data of the mode and outcome. The HUD
// binds it to each world; it is never run from a list (Do only answers the
// platform gate).
#include <memory>
#include <string>

#include "base/Task.h"
#include "gameplay/data/GameMode.h"
#include "ui/screens/framework/AbstractUIAction.h"
#include "ui/screens/hud/HUDBoundActions.h"

namespace Vitrel::Gameplay {
struct WorldCompleteData;
}

namespace Vitrel::UI::Data {
class UIViewData;
}

namespace Vitrel::UI::Actions {

class PlayOutroAction;

class ResultsScreenDisplayAction final : public AbstractUIAction, public IResultsScreenDisplayAction {
public:
    static constexpr const char* LIVES_LOST = "LIVES_LOST";
    static constexpr const char* TIME_UP = "TIME_UP";

    void Init(Gameplay::WorldController* worldController, Gameplay::HUDLevelLabelUI* hudLevelLabel) override;

    static void RegisterContentType();

    std::shared_ptr<Data::UIViewData> m_storySuccessData;
    std::shared_ptr<Data::UIViewData> m_storySuccessLastWorldData;
    std::shared_ptr<Data::UIViewData> m_bossRushSuccessData;
    std::shared_ptr<Data::UIViewData> m_endlessData;
    std::shared_ptr<Data::UIViewData> m_timeAttackData;
    std::shared_ptr<Data::UIViewData> m_bonusData;
    std::shared_ptr<PlayOutroAction> m_playOutroAction;
    std::shared_ptr<AbstractUIAction> m_cleanUIStackAction;

private:
    void OnWorldCompleted(const Gameplay::WorldCompleteData& data);
    Base::Task<void> ShowCalloutAndResults(std::string key, Gameplay::GameMode mode);
    void ShowOutro();
    void OnOutroStopped(bool dontContinueExecution);
    void LaunchResultsScreen(Gameplay::GameMode mode, bool lastWorld);
    std::string CalloutKey(Gameplay::GameMode mode) const;

    Gameplay::WorldController* m_worldController = nullptr;
    Gameplay::HUDLevelLabelUI* m_hudLevelLabel = nullptr;
    bool m_cancelled = false;
};

}  // namespace Vitrel::UI::Actions
