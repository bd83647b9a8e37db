#pragma once
// The authored root of the screens: the action that opens the first screen,
// the screen template serving each id, the deep-link tree, and the shared
// display actions the HUDs bind to the running world.
#include <memory>

#include "engine/content/Asset.h"
#include "ui/screens/framework/IUIData.h"
#include "ui/screens/framework/UIControllersDictionary.h"

namespace Vitrel::UI::Actions {
class AbstractUIAction;
}

namespace Vitrel::UI::Data {

class DeepLinkingHandler;

class UIData final : public Engine::DataAsset, public Mirel::UI::Data::IUIData {
public:
    using Action = std::shared_ptr<Actions::AbstractUIAction>;

    // Runs the start action without item data. A root without one is an
    // authoring error: logged, and no screen opens.
    void Start() override;
    // The controller on the root of the template for `id`; null, with an
    // error naming the id, when the table has none.
    Mirel::UI::UIControllerBase* GetPrefab(Mirel::UI::Data::UIId id) override;
    std::shared_ptr<::Vitrel::IDeepLinkingHandler> DeepLinkingHandler() override;
    const std::shared_ptr<Data::DeepLinkingHandler>& DeepLinks() const { return m_deepLinkingHandler; }

    const Action& PowerupMessageDisplay() const { return _powerupMessageAction; }
    const Action& LevelLabelDisplay() const { return _levelLabelDisplayAction; }
    const Action& EndTallyScreenDisplayAction() const { return _endTallyScreenDisplayAction; }
    const Action& GameOverScreenShowAction() const { return _gameOverScreenShowAction; }
    const Action& GameOverCountdownShowAction() const { return _gameOverCountdownShowAction; }
    const Action& ShowUnlockingInfoAction() const { return _showUnlockingInfoAction; }
    const Action& ShowGameHelpScreenAction() const { return _showGameHelpScreenAction; }
    const Action& ResultsScreenDisplayAction() const { return _resultsScreenDisplayAction; }
    const Action& ReconnectCoopControllersAction() const { return _reconnectCoopControllersAction; }

    const UIControllersDictionary& Prefabs() const { return _uiPrefabs; }

    static void Register();

private:
    Action _startAction;
    Action _powerupMessageAction;
    Action _levelLabelDisplayAction;
    Action _endTallyScreenDisplayAction;
    Action _gameOverScreenShowAction;
    Action _gameOverCountdownShowAction;
    Action _showUnlockingInfoAction;
    Action _showGameHelpScreenAction;
    Action _resultsScreenDisplayAction;
    Action _reconnectCoopControllersAction;
    UIControllersDictionary _uiPrefabs;
    std::shared_ptr<Data::DeepLinkingHandler> m_deepLinkingHandler;
};

}  // namespace Vitrel::UI::Data
