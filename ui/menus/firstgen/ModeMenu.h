#pragma once
// The first-generation game-mode carousel: one card per mode, moved through
// with left and right without wrapping, each locked or unlocked by the
// saved progression when the menu gets its context. Submit presses the
// selected card (its mode's actions, or its locked actions); Cancel runs
// the content's Cancel list. The score panel beside it only shows loading.
#include <memory>
#include <utility>
#include <vector>

#include "base/Routine.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/controllers/UIContentSelector.h"
#include "ui/menus/controllers/UIInputController.h"
#include "ui/menus/items/LeaderboardListItem.h"
#include "ui/menus/items/ModeMenuItem.h"
#include "ui/menus/scrollers/AnimatedMenuScroller.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/screens/data/ModeMenuData.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"

namespace Vitrel::Gameplay {
class GameplayProgressionData;
}

namespace Vitrel::UI {

class ModeMenu final
    : public Engine::Cloneable<ModeMenu, Mirel::UI::UIController<Data::Content::ModeMenuData, UIContext>> {
public:
    // Authored.
    Engine::Ref<Engine::HorizontalOrVerticalLayoutGroup> _content;
    Engine::Ref<Components::ModeMenuItem> _modeMenuItem;
    Engine::Ref<Components::AnimatedMenuScroller> _animatedMenuScroller;
    Engine::Ref<Corvane::UI::SmartText> _header;
    Engine::Ref<Components::Hint> _leftHint;
    Engine::Ref<Components::Hint> _rightHint;
    Engine::Ref<Engine::GameObject> _steamPanel;
    std::vector<Engine::Ref<Components::LeaderboardListItem>> _scoresItems;

    ModeMenu() = default;
    // Copies the authored fields; the copy has made no cards.
    ModeMenu(const ModeMenu& other);

    void Activate() override;
    // Only the routing stops: the cards stay in view.
    void Deactivate(Mirel::UI::Data::DeactivateMode mode) override;

    // Whether a card with these requirements is open for this progression.
    static bool IsUnlocked(const Data::ModeMenuItemData& card, const Gameplay::GameplayProgressionData& saved);

    int SelectedIndex() const { return _selector ? _selector->CurrentSelectedIndex() : -1; }
    const std::vector<Components::ModeMenuItem*>& Cards() const { return *_cards; }

protected:
    void OnIniting(std::shared_ptr<Data::Content::ModeMenuData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    void OnDisposing() override;

private:
    // The content's selected index kept inside the cards.
    int ClampedDefault() const;

    std::vector<std::pair<Components::ModeMenuItem*, std::shared_ptr<Data::ModeMenuItemData>>> _items;
    std::shared_ptr<Components::AnimatedMenuScroller::CardList> _cards =
        std::make_shared<Components::AnimatedMenuScroller::CardList>();
    std::unique_ptr<Controllers::UIContentSelector> _selector;
    std::unique_ptr<Controllers::UIInputController> _inputController;
    int _defaultSelected = 0;
};

}  // namespace Vitrel::UI
