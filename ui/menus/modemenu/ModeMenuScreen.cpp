/*
 * Drives the mode carousel and its leaderboard preview. OnIniting builds the list of shown cards,
 * all locked, and hands it to the strip; OnSetContext then lifts locks from the saved progression
 * and finds the scores service. Each change of the middle card cancels the previous request and
 * starts RequestScores, whose page ends up in the rows or as a text. Card indices refer to
 * m_menuItemStates throughout, so that list has to be filled before locks are lifted or a preview
 * is asked for.
 */
#include "ui/menus/modemenu/ModeMenuScreen.h"

#include <algorithm>
#include <exception>

#include "core/Log.h"
#include "ui/leaderboards/ScoreContracts.h"
#include "gameplay/levels/GameplayProgression.h"
#include "ui/menus/leaderboards/LoadingSpinner.h"
#include "ui/menus/widgets/LogID.h"
#include "ui/screens/data/LeaderboardsMenuData.h"
#include "ui/screens/framework/UIActionsContext.h"

namespace Vitrel::UI {

using Gameplay::ScoresSection;
using Item = LeaderboardsScrollGridItem;

// The card list is not copied: the new screen makes its own, so lifting a lock on one screen does
// not reach the other. Requests, subscriptions and the spinner tween start empty as well.
ModeMenuScreen::ModeMenuScreen(const ModeMenuScreen& other)
    : Cloneable(other),
      m_header(other.m_header),
      m_scrollGrid(other.m_scrollGrid),
      m_scoresItems(other.m_scoresItems),
      m_spinner(other.m_spinner),
      m_leaderboardText(other.m_leaderboardText) {}

void ModeMenuScreen::OnIniting(std::shared_ptr<Data::Content::ModeMenuData> data) {
    AGenericScreen::OnIniting(data);
    if (!m_contentData) return;
    if (auto header = m_contentData->Header())
        if (VitrelLocaliseSmartText* label = m_header.get()) label->SetText(header->LocalisedText());
    m_menuItemStates->clear();
    // Cards that should not show leave no gap. With three items and the second hidden, the third
    // gets index 1, and that is the index the strip and m_lastUnlocked use.
    for (const auto& item : m_contentData->ModeMenuItems())
        if (item && item->ShouldShow()) m_menuItemStates->push_back({item, true});
    if (ModeMenuScrollGrid* strip = m_scrollGrid.get()) {
        // Subscribed before Initialise so that a middle card chosen during it is heard.
        strip->OnMiddleIndexChanged.Add({this, &ModeMenuScreen::OnMiddleIndexChanged});
        strip->Initialise(m_menuItemStates);
    }
    if (const auto& context = m_contentData->UIContext())
        m_deepLinkingHandler = std::dynamic_pointer_cast<Data::DeepLinkingHandler>(context->DeepLinkingHandler());
    SetupLeaderboardsLoadingState();
}

void ModeMenuScreen::OnSetContext(std::shared_ptr<UIContext> context) {
    AGenericScreen::OnSetContext(context);
    if (!context) return;
    BindDetail(context->UIInput());
    UnlockCards(*context);
    // A service of another type gives null here, and OnMiddleIndexChanged then loads no preview.
    m_leaderboardsService = dynamic_cast<Leaderboards::IScoresReader*>(context->LeaderboardsService());
}

// Only ever lifts locks. Cards start locked, so without progression data they simply stay that
// way.
void ModeMenuScreen::UnlockCards(const UIContext& context) {
    auto* progression = dynamic_cast<Gameplay::GameplayProgression*>(context.GameplayProgression());
    if (!progression || !progression->ProgressionData) {
        Corvane::Core::Log::Warning(LogID::UI(), "ModeMenuScreen: no progression, every mode stays locked");
        return;
    }
    const Gameplay::GameplayProgressionData& saved = *progression->ProgressionData;
    for (size_t i = 0; i < m_menuItemStates->size(); ++i) {
        MenuItemState& state = (*m_menuItemStates)[i];
        const Data::ModeMenuItemData& item = *state.Data;
        bool open;
        // The boss rush card depends on its own saved flag alone; the endless and world
        // requirements are not looked at.
        if (item.ScoresSection() == ScoresSection::BossRush) {
            open = saved.BossRushOpened();
        } else {
            // The world test is strict: a card requiring world 3 stays locked at 3 worlds opened
            // and opens at 4. A card requiring 10 could not pass that way at 10 opened, which is
            // why kAllWorldsOpened is accepted separately.
            const bool endless = !item.RequireEndlessMode() || saved.EndlessModeComplete();
            const bool worlds =
                saved.WorldsOpened() > item.RequireWorldCompleted() || saved.WorldsOpened() == kAllWorldsOpened;
            open = endless && worlds;
        }
        if (!open) continue;
        state.Locked = false;
        // Keeps the highest open index even when there are gaps: with cards 0, 1 and 3 open the
        // result is 3.
        m_lastUnlocked = std::max(m_lastUnlocked, static_cast<int>(i));
    }
}

// Leaves the old input before joining the new one, so binding the same input twice still gives one
// handler. Passing null only unbinds.
void ModeMenuScreen::BindDetail(IUIInput* input) {
    if (m_detailInput) m_detailInput->Detail.Remove({this, &ModeMenuScreen::OnDetail});
    m_detailInput = input;
    if (m_detailInput) m_detailInput->Detail.Add({this, &ModeMenuScreen::OnDetail});
}

Base::Routine ModeMenuScreen::OnShowing() {
    // The flag keeps a screen shown twice in a row from subscribing twice; hiding clears it again.
    if (m_deepLinkingHandler && !m_deepLinkBound) {
        m_deepLinkingHandler->OnDeeplinkingCompleted.Add({this, &ModeMenuScreen::OnJumpToLastUnlocked});
        m_deepLinkBound = true;
    }
    return AGenericScreen::OnShowing();
}

Base::Routine ModeMenuScreen::OnHiding() {
    CancelRequest();
    UnbindDeepLink();
    return AGenericScreen::OnHiding();
}

void ModeMenuScreen::OnDisposing() {
    AGenericScreen::OnDisposing();
    BindDetail(nullptr);
}

// Repeats what OnHiding and OnDisposing release. The helpers do nothing when there is nothing left
// to release, so a screen that was closed first is fine here.
void ModeMenuScreen::OnDestroy() {
    // A screen destroyed without being closed lets go of what outlives it.
    CancelRequest();
    UnbindDeepLink();
    BindDetail(nullptr);
    if (ModeMenuScrollGrid* strip = m_scrollGrid.get())
        strip->OnMiddleIndexChanged.Remove({this, &ModeMenuScreen::OnMiddleIndexChanged});
    LoadingSpinner::Stop(m_spinnerTween);
}

void ModeMenuScreen::UnbindDeepLink() {
    if (!m_deepLinkBound) return;
    m_deepLinkBound = false;
    if (m_deepLinkingHandler)
        m_deepLinkingHandler->OnDeeplinkingCompleted.Remove({this, &ModeMenuScreen::OnJumpToLastUnlocked});
}

void ModeMenuScreen::OnJumpToLastUnlocked() {
    if (ModeMenuScrollGrid* strip = m_scrollGrid.get()) strip->SetSelectedIndex(m_lastUnlocked);
}

void ModeMenuScreen::OnDetail() {
    // The input object can raise its event while this screen does not have input, and such presses
    // are ignored.
    if (InputActive()) OpenLeaderboards();
}

void ModeMenuScreen::OpenLeaderboards() {
    if (!m_contentData) return;
    // The board is set before Submit because the submit actions open the screen that reads it.
    Data::Content::LeaderboardsMenuData::SetCurrentBoardType(m_activeScoresSection);
    m_contentData->Submit();
}

void ModeMenuScreen::DoAction(const std::string& name) {
    // The on-screen leaderboards button does what the detail input does;
    // every other submit presses the chosen card.
    if (name == kLeaderboardAction) {
        OpenLeaderboards();
        return;
    }
    if (ModeMenuScrollGrid* strip = m_scrollGrid.get()) strip->DoActionOnSelectedItem();
}

// Without a scores service the whole change is skipped, so the active board and the selection
// sound are left as they are too.
void ModeMenuScreen::OnMiddleIndexChanged(int index) {
    if (!m_leaderboardsService) return;
    if (index < 0 || index >= static_cast<int>(m_menuItemStates->size())) return;
    SetupLeaderboardsLoadingState();
    const MenuItemState& state = (*m_menuItemStates)[static_cast<size_t>(index)];
    m_activeScoresSection = state.Data->ScoresSection();
    // The earlier request must be cancelled before the new source takes its place. Otherwise, when
    // the player scrolls quickly, a slow page for an earlier card could overwrite the rows of the
    // current one.
    CancelRequest();
    m_getScoreCancellationToken.emplace();
    (void)RequestScores(Engine::Ref<ModeMenuScreen>(this), m_leaderboardsService, m_activeScoresSection,
                        static_cast<int>(m_scoresItems.size()), m_getScoreCancellationToken->Token());
    state.Data->PlaySelectionAudio();
}

bool ModeMenuScreen::ResultIsInvalidOrCancelled(const ModeMenuScreen* screen, const Base::CancellationToken& token) {
    return !screen || token.IsCancellationRequested();
}

// A failed read is logged and leaves the page null, so it goes on to ShowPage just like a null
// result. The screen and token are checked only after the await, as both can change during it.
Base::Task<void> ModeMenuScreen::RequestScores(Engine::Ref<ModeMenuScreen> screen, Leaderboards::IScoresReader* reader,
                                               ScoresSection board, int length, Base::CancellationToken token) {
    Leaderboards::LeaderboardResultPtr page;
    try {
        page = co_await reader->GetScores(board, Leaderboards::ScoresFilter::User, length, false, false, token);
    } catch (const std::exception& e) {
        Corvane::Core::Log::Error(LogID::Leaderboards(), "ModeMenuScreen: reading {0} failed: {1}",
                                  Leaderboards::BoardName(board), e.what());
    }
    if (ModeMenuScreen* self = screen.get(); !ResultIsInvalidOrCancelled(self, token)) self->ShowPage(page.get());
    // Disposed last, since ShowPage fills the rows from the page's scores.
    if (page) page->Dispose();
}

// A null page shows the signed-out text, a page without scores shows the default text, and
// otherwise the rows are filled. The text needs no hiding in the last case because the loading
// state has already done it.
void ModeMenuScreen::ShowPage(const Leaderboards::LeaderboardResult* page) {
    StopSpinner();
    if (!page) {
        ShowText(kSignedOutText);
        return;
    }
    if (page->Scores().empty()) ShowText(kNoRowsText);
    else FillScoreItemsWith(page->Scores(), page->UserIndex);
}

void ModeMenuScreen::SetupLeaderboardsLoadingState() {
    for (size_t i = 0; i < m_scoresItems.size(); ++i)
        if (Item* row = m_scoresItems[i].get()) row->Populate(nullptr, Item::AlternateMode(static_cast<int>(i)), false);
    // A tween still held means the spinner is already turning, so scrolling on during a load does
    // not restart it.
    if (!m_spinnerTween)
        if (Engine::Transform* spinner = m_spinner.get()) {
            spinner->gameObject()->SetActive(true);
            m_spinnerTween = LoadingSpinner::Start(*spinner, kSpinnerSecondsPerTurn);
        }
    if (VitrelLocaliseSmartText* text = m_leaderboardText.get()) text->gameObject()->SetActive(false);
}

// With five rows, three scores and a userIndex of 1, row 1 gets the player colour, rows 0 and 2
// their alternating ones, and rows 3 and 4 are given null. A userIndex outside the rows, such as
// -1, highlights none. Scores count as times on the boss rush board only.
void ModeMenuScreen::FillScoreItemsWith(const Leaderboards::ScoreNoteList& scores, int userIndex) {
    const bool isTime = m_activeScoresSection == ScoresSection::BossRush;
    for (size_t i = 0; i < m_scoresItems.size(); ++i) {
        Item* row = m_scoresItems[i].get();
        if (!row) continue;
        const int index = static_cast<int>(i);
        const Item::ColourMode mode = index == userIndex ? Item::ColourMode::Player : Item::AlternateMode(index);
        row->Populate(i < scores.size() ? scores[i].get() : nullptr, mode, isTime);
    }
}

void ModeMenuScreen::ShowText(const char* key) {
    if (VitrelLocaliseSmartText* text = m_leaderboardText.get()) {
        text->gameObject()->SetActive(true);
        text->SetText(std::string(key));
    }
}

// The tween is stopped before the rotation is reset, so that it cannot turn the spinner again
// afterwards.
void ModeMenuScreen::StopSpinner() {
    LoadingSpinner::Stop(m_spinnerTween);
    if (Engine::Transform* spinner = m_spinner.get()) {
        spinner->SetLocalRotation(Engine::Quaternion::identity());
        spinner->gameObject()->SetActive(false);
    }
}

// The running RequestScores has its own copy of the token and drops its page on seeing the
// cancellation. Resetting the member makes a second call return at once.
void ModeMenuScreen::CancelRequest() {
    if (!m_getScoreCancellationToken) return;
    m_getScoreCancellationToken->Cancel();
    m_getScoreCancellationToken->Dispose();
    m_getScoreCancellationToken.reset();
}

}  // namespace Vitrel::UI
