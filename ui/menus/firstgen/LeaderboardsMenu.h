#pragma once
// The first-generation leaderboard page: the board's name, the filter's
// name, six corner hints and the paged row list. Tabs cycle the boards,
// page inputs move through rank positions, Cancel runs the content's
// Cancel list. It asks no score service: the rows keep the look they were
// made with. Its input stays live while a modal screen covers it.
#include <memory>

#include "base/Routine.h"
#include "engine/runtime/Ref.h"
#include "shell/startup/IUIInput.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/controllers/UIInputController.h"
#include "ui/menus/scrollers/LeaderboardMenuScroller.h"
#include "ui/menus/widgets/Hint.h"
#include "ui/screens/data/LeaderboardsMenuData.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIController.h"

namespace Vitrel::UI {

class LeaderboardsMenu final
    : public Engine::Cloneable<LeaderboardsMenu,
                               Mirel::UI::UIController<Data::Content::LeaderboardsMenuData, UIContext>> {
public:
    // Authored.
    Engine::Ref<Corvane::UI::SmartText> _header;
    Engine::Ref<Corvane::UI::SmartText> _filter;
    Engine::Ref<Components::Hint> _leftUpperHint;
    Engine::Ref<Components::Hint> _rightLowerHint;
    Engine::Ref<Components::Hint> _lowerLeftFirstHint;
    Engine::Ref<Components::Hint> _lowerLeftSecondHint;
    Engine::Ref<Components::Hint> _lowerRightFirstHint;
    Engine::Ref<Components::Hint> _lowerRightSecondHint;
    Engine::Ref<Components::LeaderboardMenuScroller> _menuScroller;

    LeaderboardsMenu() = default;
    LeaderboardsMenu(const LeaderboardsMenu& other);

    void Activate() override {}
    void Deactivate(Mirel::UI::Data::DeactivateMode) override {}

protected:
    void OnIniting(std::shared_ptr<Data::Content::LeaderboardsMenuData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    void OnDisposing() override;

private:
    void Route(bool add);
    void DrawHeader();
    void DrawFilter();
    void OnMove();
    void OnPageDown();
    void OnPageUp();
    void OnSubmit();
    void OnTabLeft();
    void OnTabRight();

    std::unique_ptr<Controllers::UIInputController> _inputController;
    IUIInput* _input = nullptr;
};

}  // namespace Vitrel::UI
