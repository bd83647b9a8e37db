#pragma once
// The rows of the first-generation leaderboard list: as many as the
// screen's aspect allows, paged through by rank position, and the board
// they show, cycled through all seventeen boards. The board shown is kept
// for the whole run, so the list opened again shows the board last shown.
#include <memory>
#include <vector>

#include "base/Disposable.h"
#include "base/Event.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/ui/MeshTextLabel.h"
#include "gameplay/data/ScoresSection.h"
#include "shell/visuals/ScreenRatio.h"
#include "ui/leaderboards/ScoreNote.h"
#include "ui/menus/items/LeaderboardListItem.h"

namespace Vitrel::UI::Controllers {
class UIInputController;
class UISelectorEndless;
}  // namespace Vitrel::UI::Controllers

namespace Vitrel::UI::Data {
class IUIItemData;
class LeaderboardItemData;
}  // namespace Vitrel::UI::Data

namespace Mirel::Localization {
class IRxLocale;
}

namespace Vitrel::UI::Components {

class LeaderboardMenuScroller : public Engine::Cloneable<LeaderboardMenuScroller, Engine::Behaviour> {
public:
    Engine::Ref<LeaderboardListItem> _boardItemTemplate;
    Engine::Ref<Engine::Transform> _boardItemsRoot;
    Engine::Ref<Engine::MeshTextLabel> _ratings;
    Engine::Ref<Engine::MeshTextLabel> _name;
    Engine::Ref<Engine::MeshTextLabel> _count;
    int _ratio_4_3 = 20;
    int _ratio_16_9 = 23;
    int _ratio_16_10 = 23;
    Engine::Ref<Engine::GameObject> _upArrow;
    Engine::Ref<Engine::GameObject> _downArrow;
    // The paging selector when the owner gives one; the up arrow then also
    // follows its selection.
    Controllers::UISelectorEndless* _selector = nullptr;

    // Raised with the new rank position of the first row.
    Base::Event<int> UpperIndexChanged;

    LeaderboardMenuScroller() = default;
    LeaderboardMenuScroller(const LeaderboardMenuScroller& other);

    void Init(Controllers::UIInputController* inputController,
              const std::shared_ptr<Data::LeaderboardItemData>& boardItemData,
              const std::shared_ptr<Data::IUIItemData>& ratingColumnHeader,
              const std::shared_ptr<Data::IUIItemData>& nameColumnHeader,
              const std::shared_ptr<Data::IUIItemData>& countColumnHeader);
    // Row count, list height and row text size for the aspect class; an
    // unknown class is logged and changes nothing.
    void ApplyScreenRatio(ScreenRatio::Type ratio);

    // There is no last page: paging down always moves on.
    void PageDown();
    void PageUp();
    void OnNext() { PageDown(); }
    void OnPrev() { PageUp(); }
    void TabLeft();
    void TabRight();
    void SetFilter(Leaderboards::ScoresFilter) {}
    void Submit() {}

    void FillItems(const Leaderboards::ScoreNoteList& scores);
    void SetItemsToNoDatad();
    void SetItemsToLoading();
    void SetItemsToSignedOut();
    void SetActive(bool active);

    int UpperIndex() const { return _upperIndex; }
    void SetUpperIndex(int value);
    static Gameplay::ScoresSection CurrentBoardType() { return s_currentBoardType; }
    static void SetCurrentBoardType(Gameplay::ScoresSection board) { s_currentBoardType = board; }
    Leaderboards::ScoresFilter CurrentFilter() const { return _currentFilter; }
    int MaxItemsView() const { return _maxItemsView; }
    const std::vector<LeaderboardListItem*>& BoardItems() const { return _boardItems; }
    Controllers::UIInputController* InputController() const { return _inputController; }

    void OnDestroy() override;

private:
    void OnSelectionChanged(int index);
    void OnUpperIndexChanged(int value);
    void ShowUpArrowLater(bool show);
    void Subscribe(const std::shared_ptr<Data::IUIItemData>& header, const Engine::Ref<Engine::MeshTextLabel>& label);

    int _maxItemsView = 0;
    std::vector<LeaderboardListItem*> _boardItems;
    int _upperIndex = 0;
    Controllers::UIInputController* _inputController = nullptr;
    bool _active = true;
    Leaderboards::ScoresFilter _currentFilter = Leaderboards::ScoresFilter::Friends;
    std::vector<std::shared_ptr<Mirel::Localization::IRxLocale>> m_headerTexts;
    std::vector<Base::Disposable> m_subscriptions;

    static inline Gameplay::ScoresSection s_currentBoardType = Gameplay::ScoresSection::KineticHarvest;
};

}  // namespace Vitrel::UI::Components
