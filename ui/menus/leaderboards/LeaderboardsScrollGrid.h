#pragma once
// The list of the leaderboards screen: one page of 100 rows of the current
// board and filter in a virtualised grid, with a spinner while the page
// loads, a signed-out and a no-data state, and pinned copies of the
// player's row at the edge the row has left. It is also the screen's focus
// handler: with a keyboard the directions move focus between the list and
// four buttons, and while the list has focus the stick scrolls it.
//
// Only the newest request may change the list: a newer one cancels the
// older, and a page that arrives after the grid is gone is dropped.
#include <memory>
#include <optional>
#include <string>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/data/ScoresSection.h"
#include "ui/framework/grids/IScrollGridProvider.h"
#include "ui/framework/grids/ScrollGrid.h"
#include "ui/leaderboards/IScoresReader.h"
#include "ui/menus/leaderboards/LeaderboardsPlayerItem.h"
#include "ui/menus/leaderboards/LeaderboardsScrollGridItem.h"
#include "ui/screens/generic/AGenericSelectionHandler.h"

namespace Vitrel::UI {

class LeaderboardsScreen;

class LeaderboardsScrollGrid : public Engine::Cloneable<LeaderboardsScrollGrid, AGenericSelectionHandler>,
                               public Corvane::UI::IScrollGridProvider {
public:
    using ScoresSection = Gameplay::ScoresSection;
    using ScoresFilter = Leaderboards::ScoresFilter;
    static constexpr int kRequestLength = 100;
    static constexpr const char* kSubmitAction = "dummy_action";
    // Deflection below which the stick leaves the list to slow down by itself.
    static constexpr float kStickDeadZone = 0.1f;

    // Authored.
    Engine::Ref<Engine::ScrollRect> m_scrollRect;
    Engine::Ref<Corvane::UI::ScrollGrid> m_scrollGrid;
    Engine::Ref<LeaderboardsScrollGridItem> m_itemPrefab;
    Engine::Ref<LeaderboardsPlayerItem> m_playerItemTop;
    Engine::Ref<LeaderboardsPlayerItem> m_playerItemBottom;
    float m_maxScrollSpeed = 100.0f;
    float m_scrollAcceleration = 100.0f;
    float m_spinnerLoopInterval = 1.0f;
    Engine::Ref<Engine::GameObject> m_loadingSpinner;
    Engine::Ref<Engine::GameObject> m_signedOut;
    Engine::Ref<Engine::GameObject> m_noData;
    Engine::Ref<Engine::GameObject> m_leftTab;
    Engine::Ref<Engine::GameObject> m_rightTab;
    Engine::Ref<Engine::GameObject> m_back;
    Engine::Ref<Engine::GameObject> m_filter;
    Engine::Ref<Engine::GameObject> m_gridSelectedState;

    LeaderboardsScrollGrid() = default;
    // Copies the authored fields; the copy starts with no page and no request.
    LeaderboardsScrollGrid(const LeaderboardsScrollGrid& other);

    // Takes over a board preset (and clears it), binds the reader and the
    // screen, becomes the grid's provider and asks for the first page. A
    // null reader leaves the list loading.
    void Initialise(Leaderboards::IScoresReader* service, LeaderboardsScreen* screen);
    bool IsInitialised() const { return m_initialised; }

    // The board shown; it is kept across openings of the screen.
    static ScoresSection CurrentBoardType() { return s_currentBoardType; }
    ScoresFilter CurrentFilter() const { return m_currentFilter; }
    // The list has the focus when nothing is selected.
    bool GridSelected() const;

    // Each step asks for the new page with the list reset. The two co-op
    // boards are never shown; the filter alternates Overall and User.
    void NextBoardType();
    void PrevBoardType();
    void NextFilterType();
    void PrevFilterType();
    void RequestForScores(bool resetScrollGrid);

    // The stick's vertical deflection `d` scrolls the list while it has the
    // focus, at most |d| x m_maxScrollSpeed.
    void UpdateInputScrolling(float d);

    // What the screen and tests read.
    const Leaderboards::ScoreNoteList& Scores() const { return m_scores; }
    int PlayerIndex() const { return m_playerIndex; }
    bool Loading() const { return m_requestInFlight; }

    // Focus handler: the list has no widgets of its own.
    std::string SubmitAction() const override { return kSubmitAction; }
    SelectableWidgetBase* SelectedWidgetLeaf() override { return nullptr; }
    void SetSelectionActive(bool) override {}
    int SelectedIndex() const override { return 0; }
    void SetSelectedIndex(int) override {}
    SelectableWidgetBase* SelectedWidget() const override { return nullptr; }
    // With a keyboard the directions move the focus among the list and the
    // four buttons; with anything else they are not handled.
    bool OnInputNavigationUp() override { return MoveFocusFrom(FocusMove::Up); }
    bool OnInputNavigationDown() override { return MoveFocusFrom(FocusMove::Down); }
    bool OnInputNavigationLeft() override { return MoveFocusFrom(FocusMove::Left); }
    bool OnInputNavigationRight() override { return MoveFocusFrom(FocusMove::Right); }
    int GetDefaultSelectionIndex() const override { return 0; }

    // Provider.
    int ScrollGridItemCount() override { return static_cast<int>(m_scores.size()); }
    Corvane::UI::ScrollGridObject* ScrollGridPrefab(int) override { return m_itemPrefab.get(); }
    void UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int index) override;
    void ScrollGridObjectHidden(Corvane::UI::ScrollGridObject* obj) override;

    // Keeps the pinned copies of the player's row in step with the list.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    enum class FocusMove { Left, Right, Up, Down };
    bool MoveFocusFrom(FocusMove direction);
    // Awaits one page; stops when the grid is gone or the token cancelled,
    // disposes the page in every case.
    static Base::Task<void> AwaitScores(Engine::Ref<LeaderboardsScrollGrid> grid, Leaderboards::IScoresReader* reader,
                                        ScoresSection board, ScoresFilter filter, Base::CancellationToken token);
    void ShowPage(const Leaderboards::LeaderboardResult* page);
    void StopSpinner();
    void CancelRequest();
    // Moves the event system's selection (null: the list) and shows the
    // list's focus frame exactly when the list has it.
    void MoveFocus(Engine::GameObject* to);
    bool IsSelected(const Engine::Ref<Engine::GameObject>& button) const;
    static bool KeyboardInput();
    static void SetActiveIfChanged(Engine::Component* component, bool active);

    static inline ScoresSection s_currentBoardType = ScoresSection::KineticHarvest;

    Leaderboards::IScoresReader* m_leaderboardsService = nullptr;
    Engine::Ref<LeaderboardsScreen> m_leaderboardsScreen;
    ScoresFilter m_currentFilter = ScoresFilter::User;
    std::optional<Base::CancellationTokenSource> m_getScoreCancellationToken;
    Leaderboards::ScoreNoteList m_scores;
    int m_playerIndex = -1;
    Engine::Ref<Corvane::UI::ScrollGridObject> m_visiblePlayerItem;
    float m_decelerationRate = 0.135f;
    std::shared_ptr<Engine::Tween> m_spinnerTween;
    bool m_initialised = false;
    bool m_requestInFlight = false;
};

}  // namespace Vitrel::UI
