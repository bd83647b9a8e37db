#pragma once
// The mode carousel: a strip of mode cards (ModeMenuScrollGrid), the middle
// card's name, and a short preview of that mode's leaderboard around the
// player, loaded whenever the middle card changes. Cards whose mode is not
// open yet are locked and run their locked actions. The detail input opens
// the leaderboards on the middle card's board; after a deep link the strip
// jumps to the last open card.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/CancellationToken.h"
#include "base/Task.h"
#include "engine/runtime/Ref.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tween.h"
#include "gameplay/data/ScoresSection.h"
#include "ui/leaderboards/IScoresReader.h"
#include "ui/menus/leaderboards/LeaderboardsScrollGridItem.h"
#include "ui/menus/modemenu/ModeMenuScrollGrid.h"
#include "ui/menus/widgets/VitrelLocaliseSmartText.h"
#include "ui/screens/data/ModeMenuData.h"
#include "ui/screens/framework/DeepLinkingHandler.h"
#include "ui/screens/generic/AGenericScreen.h"

namespace Vitrel::UI {

class ModeMenuScreen final : public Engine::Cloneable<ModeMenuScreen, AGenericScreen<Data::Content::ModeMenuData>> {
public:
    using MenuItemState = UI::MenuItemState;
    static constexpr const char* kSignedOutText = "LEADERBOARD_SIGNED_OUT";
    static constexpr const char* kNoRowsText = "LEADERBOARD_DEFAULT_TEXT";
    static constexpr float kSpinnerSecondsPerTurn = 1.0f;
    // Worlds opened when every world is open: every world-gated card opens.
    static constexpr int kAllWorldsOpened = 10;
    // The submit name of the on-screen leaderboards button.
    static constexpr const char* kLeaderboardAction = "Leaderboard";

    // Authored.
    Engine::Ref<VitrelLocaliseSmartText> m_header;
    Engine::Ref<ModeMenuScrollGrid> m_scrollGrid;
    // The preview rows; their number is the length asked for.
    std::vector<Engine::Ref<LeaderboardsScrollGridItem>> m_scoresItems;
    Engine::Ref<Engine::Transform> m_spinner;
    Engine::Ref<VitrelLocaliseSmartText> m_leaderboardText;

    ModeMenuScreen() = default;
    ModeMenuScreen(const ModeMenuScreen& other);

    void OnDetail();
    void OnJumpToLastUnlocked();
    void OnMiddleIndexChanged(int index);
    void SetupLeaderboardsLoadingState();
    void FillScoreItemsWith(const Leaderboards::ScoreNoteList& scores, int userIndex);

    // What tests read.
    const MenuItemStates& MenuItemStatesList() const { return *m_menuItemStates; }
    int LastUnlocked() const { return m_lastUnlocked; }
    Gameplay::ScoresSection ActiveScoresSection() const { return m_activeScoresSection; }
    bool PreviewLoading() const { return m_spinnerTween != nullptr; }

    void OnDestroy() override;

protected:
    void OnIniting(std::shared_ptr<Data::Content::ModeMenuData> data) override;
    void OnSetContext(std::shared_ptr<UIContext> context) override;
    Base::Routine OnShowing() override;
    Base::Routine OnHiding() override;
    void OnDisposing() override;
    void DoAction(const std::string& name) override;

private:
    // Awaits the preview page; a page for a screen gone or a request
    // cancelled changes nothing. The page is disposed in every case.
    static Base::Task<void> RequestScores(Engine::Ref<ModeMenuScreen> screen, Leaderboards::IScoresReader* reader,
                                          Gameplay::ScoresSection board, int length, Base::CancellationToken token);
    static bool ResultIsInvalidOrCancelled(const ModeMenuScreen* screen, const Base::CancellationToken& token);
    // The leaderboards screen on the middle card's board (the content's
    // submit actions open it).
    void OpenLeaderboards();
    void ShowPage(const Leaderboards::LeaderboardResult* page);
    void ShowText(const char* key);
    void StopSpinner();
    void CancelRequest();
    void UnlockCards(const UIContext& context);
    void BindDetail(IUIInput* input);
    void UnbindDeepLink();

    std::shared_ptr<Data::DeepLinkingHandler> m_deepLinkingHandler;
    int m_lastUnlocked = 0;
    std::shared_ptr<MenuItemStates> m_menuItemStates = std::make_shared<MenuItemStates>();
    Leaderboards::IScoresReader* m_leaderboardsService = nullptr;
    std::optional<Base::CancellationTokenSource> m_getScoreCancellationToken;
    Gameplay::ScoresSection m_activeScoresSection = Gameplay::ScoresSection::Invalid;
    std::shared_ptr<Engine::Tween> m_spinnerTween;
    IUIInput* m_detailInput = nullptr;
    bool m_deepLinkBound = false;
};

}  // namespace Vitrel::UI
