/*
 * Loads one page of scores for the current board and filter and serves it to the grid as its
 * provider. Board and filter changes go through RequestForScores, which empties the list, shows
 * the spinner, cancels the older request and starts AwaitScores. That coroutine hands its result
 * to ShowPage, which ends in the signed-out state, the no-data state or a filled grid. The grid
 * then gets row contents from UpdateScrollGridObject, which reads m_scores by index. The board is
 * static and so shared by all instances, while the filter belongs to one.
 */
#include "ui/menus/leaderboards/LeaderboardsScrollGrid.h"

#include <exception>

#include "core/Log.h"
#include "ui/leaderboards/ScoreContracts.h"
#include "ui/menus/leaderboards/LeaderboardsScreen.h"
#include "ui/menus/leaderboards/LoadingSpinner.h"
#include "ui/menus/widgets/LogID.h"
#include "ui/screens/data/LeaderboardsMenuData.h"

namespace Vitrel::UI {

using Leaderboards::LeaderboardResultPtr;

namespace {

constexpr int kBoards = static_cast<int>(Gameplay::ScoresSection::Count);

bool Hidden(Gameplay::ScoresSection board) {
    return board == Gameplay::ScoresSection::EndlessCoop || board == Gameplay::ScoresSection::TimeAttackCoop;
}

// Moves `by` places round the cycle and repeats the move while it lands on a hidden board. Adding
// kBoards keeps the sum from going negative for a `by` as low as -kBoards. If there were 5 boards,
// one step on from 4 would give (4 + 1 + 5) % 5 = 0.
Gameplay::ScoresSection Step(Gameplay::ScoresSection board, int by) {
    int b = static_cast<int>(board);
    // A board outside the cycle (a stale preset) steps from the first one.
    if (b < 0 || b >= kBoards) b = 0;
    do b = (b + by + kBoards) % kBoards;
    while (Hidden(static_cast<Gameplay::ScoresSection>(b)));
    return static_cast<Gameplay::ScoresSection>(b);
}

void SetActive(const Engine::Ref<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* go = object.get()) go->SetActive(active);
}

}  // namespace

// A new authored field must be added to this list by hand, or a clone gets its default instead.
// Reader, scores, token and tween are left out, so a copy needs its own Initialise and cannot
// cancel the original's request.
LeaderboardsScrollGrid::LeaderboardsScrollGrid(const LeaderboardsScrollGrid& other)
    : Cloneable(other),
      m_scrollRect(other.m_scrollRect),
      m_scrollGrid(other.m_scrollGrid),
      m_itemPrefab(other.m_itemPrefab),
      m_playerItemTop(other.m_playerItemTop),
      m_playerItemBottom(other.m_playerItemBottom),
      m_maxScrollSpeed(other.m_maxScrollSpeed),
      m_scrollAcceleration(other.m_scrollAcceleration),
      m_spinnerLoopInterval(other.m_spinnerLoopInterval),
      m_loadingSpinner(other.m_loadingSpinner),
      m_signedOut(other.m_signedOut),
      m_noData(other.m_noData),
      m_leftTab(other.m_leftTab),
      m_rightTab(other.m_rightTab),
      m_back(other.m_back),
      m_filter(other.m_filter),
      m_gridSelectedState(other.m_gridSelectedState) {}

void LeaderboardsScrollGrid::Initialise(Leaderboards::IScoresReader* service, LeaderboardsScreen* screen) {
    using Data::Content::LeaderboardsMenuData;
    // The preset is used once: Invalid means there is none, and then the board last shown stays.
    if (LeaderboardsMenuData::CurrentBoardType() != ScoresSection::Invalid) {
        s_currentBoardType = LeaderboardsMenuData::CurrentBoardType();
        LeaderboardsMenuData::SetCurrentBoardType(ScoresSection::Invalid);
    }
    m_leaderboardsService = service;
    m_leaderboardsScreen = screen;
    // Kept because UpdateInputScrolling overwrites the rect's rate while the stick is held and
    // later restores this value.
    if (Engine::ScrollRect* scroll = m_scrollRect.get()) m_decelerationRate = scroll->decelerationRate();
    m_initialised = true;
    if (Corvane::UI::ScrollGrid* grid = m_scrollGrid.get()) grid->SetProvider(this);
    RequestForScores(false);
    SetActive(m_gridSelectedState, KeyboardInput());
}

void LeaderboardsScrollGrid::NextBoardType() {
    s_currentBoardType = Step(s_currentBoardType, 1);
    RequestForScores(true);
}

void LeaderboardsScrollGrid::PrevBoardType() {
    // Going kBoards - 1 places forward is one place back: with 5 boards, from 2, (2 + 4 + 5) % 5 =
    // 1.
    s_currentBoardType = Step(s_currentBoardType, kBoards - 1);
    RequestForScores(true);
}

void LeaderboardsScrollGrid::NextFilterType() {
    m_currentFilter = static_cast<ScoresFilter>((static_cast<int>(m_currentFilter) + 1) % static_cast<int>(ScoresFilter::Count));
    RequestForScores(true);
}

// Two filters: backward is forward.
void LeaderboardsScrollGrid::PrevFilterType() { NextFilterType(); }

void LeaderboardsScrollGrid::RequestForScores(bool resetScrollGrid) {
    m_scores.clear();
    // With -1 LateUpdate returns early, so the pinned rows have to be hidden here.
    m_playerIndex = -1;
    m_visiblePlayerItem = nullptr;
    SetActiveIfChanged(m_playerItemTop.get(), false);
    SetActiveIfChanged(m_playerItemBottom.get(), false);
    SetActive(m_signedOut, false);
    SetActive(m_noData, false);
    // A spinner that is already showing keeps its tween, so quick board changes do not restart its
    // turn.
    if (Engine::GameObject* spinner = m_loadingSpinner.get(); spinner && !spinner->activeSelf()) {
        spinner->SetActive(true);
        LoadingSpinner::Stop(m_spinnerTween);
        m_spinnerTween = LoadingSpinner::Start(*spinner->transform(), m_spinnerLoopInterval);
    }
    if (resetScrollGrid)
        if (Corvane::UI::ScrollGrid* grid = m_scrollGrid.get()) grid->ResetAll(true);

    // Comes before the new token source is made, so the older coroutine finds its own token
    // cancelled when it resumes.
    CancelRequest();
    m_getScoreCancellationToken.emplace();
    if (!m_leaderboardsService) return;
    // Set before the call: a read that finishes at once clears the flag inside AwaitScores, and
    // setting it afterwards would leave it stuck.
    m_requestInFlight = true;
    (void)AwaitScores(Engine::Ref<LeaderboardsScrollGrid>(this), m_leaderboardsService, s_currentBoardType,
                      m_currentFilter, m_getScoreCancellationToken->Token());
}

// Static and given a Ref, since the grid may be destroyed during the await.
Base::Task<void> LeaderboardsScrollGrid::AwaitScores(Engine::Ref<LeaderboardsScrollGrid> grid,
                                                     Leaderboards::IScoresReader* reader, ScoresSection board,
                                                     ScoresFilter filter, Base::CancellationToken token) {
    LeaderboardResultPtr page;
    try {
        page = co_await reader->GetScores(board, filter, kRequestLength, true, false, token);
    } catch (const std::exception& e) {
        // A read that fails is shown as no result, as the service itself answers.
        Corvane::Core::Log::Error(LogID::Leaderboards(), "LeaderboardsScrollGrid: reading {0} failed: {1}",
                                  Leaderboards::BoardName(board), e.what());
    }
    // A cancelled read must not clear m_requestInFlight, which by then may belong to a newer
    // request.
    LeaderboardsScrollGrid* self = grid.get();
    if (self && !token.IsCancellationRequested()) {
        self->m_requestInFlight = false;
        self->ShowPage(page.get());
    }
    if (page) page->Dispose();
}

void LeaderboardsScrollGrid::ShowPage(const Leaderboards::LeaderboardResult* page) {
    StopSpinner();
    if (!page) {
        SetActive(m_signedOut, true);
        return;
    }
    const Leaderboards::ScoreNoteList& rows = page->Scores();
    if (rows.empty()) {
        SetActive(m_noData, true);
        return;
    }
    m_scores.insert(m_scores.end(), rows.begin(), rows.end());
    // The index counts rows of the page and fits m_scores only because RequestForScores emptied
    // the list first. An index out of range leaves m_playerIndex at -1, so nothing is pinned.
    if (page->UserIndex >= 0 && page->UserIndex < static_cast<int>(m_scores.size())) {
        const bool isTime = s_currentBoardType == ScoresSection::BossRush;
        const Leaderboards::ScoreNote* row = m_scores[static_cast<size_t>(page->UserIndex)].get();
        for (LeaderboardsPlayerItem* pinned : {m_playerItemTop.get(), m_playerItemBottom.get()})
            if (pinned) pinned->Populate(row, isTime);
        m_playerIndex = page->UserIndex;
    }
    Corvane::UI::ScrollGrid* grid = m_scrollGrid.get();
    if (!grid) return;
    grid->ResetAll(true);
    // Overall opens at the first row, the other filter at the player's: index 42 jumps to 42, and
    // -1 becomes row 0.
    const int jumpTo = m_currentFilter == ScoresFilter::Overall ? 0 : std::max(m_playerIndex, 0);
    grid->MoveToIndex(jumpTo, 0.5f);
}

void LeaderboardsScrollGrid::StopSpinner() {
    LoadingSpinner::Stop(m_spinnerTween);
    SetActive(m_loadingSpinner, false);
}

void LeaderboardsScrollGrid::CancelRequest() {
    if (!m_getScoreCancellationToken) return;
    m_getScoreCancellationToken->Cancel();
    m_getScoreCancellationToken->Dispose();
    m_getScoreCancellationToken.reset();
    m_requestInFlight = false;
}

void LeaderboardsScrollGrid::UpdateScrollGridObject(Corvane::UI::ScrollGridObject* obj, int index) {
    auto* item = dynamic_cast<LeaderboardsScrollGridItem*>(obj);
    if (!item || index < 0 || index >= static_cast<int>(m_scores.size())) return;
    LeaderboardsScrollGridItem::ColourMode mode;
    if (index == m_playerIndex) {
        mode = LeaderboardsScrollGridItem::ColourMode::Player;
        m_visiblePlayerItem = obj;
    } else {
        mode = LeaderboardsScrollGridItem::AlternateMode(index);
        // The object that held the player's row now shows another one, so LateUpdate must not
        // measure it any more.
        if (m_visiblePlayerItem.get() == obj) m_visiblePlayerItem = nullptr;
    }
    item->Populate(m_scores[static_cast<size_t>(index)].get(), mode, s_currentBoardType == ScoresSection::BossRush);
}

void LeaderboardsScrollGrid::ScrollGridObjectHidden(Corvane::UI::ScrollGridObject* obj) {
    if (m_visiblePlayerItem.get() == obj) m_visiblePlayerItem = nullptr;
}

void LeaderboardsScrollGrid::OnDestroy() {
    CancelRequest();
    LoadingSpinner::Stop(m_spinnerTween);
    // A provider that has since replaced this one is left in place.
    if (Corvane::UI::ScrollGrid* grid = m_scrollGrid.get(); grid && grid->Provider() == this) grid->SetProvider(nullptr);
}

}  // namespace Vitrel::UI
