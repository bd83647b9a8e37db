// The carousel after the tally: the player's best scores and the next
// friend to beat, one line per step of the clip that calls
// PopulateNextHighScore, for as long as the screen shows.
#include <utility>

#include "base/Format.h"
#include "base/Unicode.h"
#include "engine/animation/Animator.h"
#include "gameplay/levels/GameplayProgressionData.h"
#include "gameplay/levels/ScoresSectionUtil.h"
#include "gameplay/levels/TargetController.h"
#include "gameplay/levels/WorldController.h"
#include "gameplay/data/WorldData.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/results/ResultsScreen.h"

namespace Vitrel::UI {

void ResultsScreen::ShowHighScores() {
    if (Engine::GameObject* skip = m_tapToSkip.get()) skip->SetActive(false);
    // When a rating offer is due, the buttons are left to that routine, which gets a reference to
    // the screen and not a bare pointer; otherwise they show at once.
    if (ShouldShowRateGame()) (void)ShowRateGameAfterScores(Engine::Ref<ResultsScreen>(this));
    else ShowMainButtons();

    m_highScores = GetHighScores();
    SetAnimatorSpeed(1.0f);
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("ResultsTarget");
    // The first line is written directly, so the text is right before the clip asks for its next
    // one. The list has to be built before this call.
    PopulateNextHighScore();

    // Unlocks still to be shown turn the right button into a continue that leads to them. Without
    // any, the action is cleared so that none from an earlier stage stays behind.
    if (m_hasUnlocks) {
        if (VitrelLocaliseSuperButtonText* right = m_btnRight.get()) right->SetText(std::string(m_continueKey));
        m_rightButtonAction = [this] { ShowUnlocks(); };
    } else {
        m_rightButtonAction = nullptr;
    }
}

void ResultsScreen::TryAddHighScore(std::vector<HighScore>& lines, HighScore line) {
    // An unset name or a score of -1 marks a line with nothing to show. An empty name is
    // different: it stands for the player's own score and is kept.
    if (!line.Name || line.Score == -1) return;
    lines.push_back(std::move(line));
}

std::vector<ResultsScreen::HighScore> ResultsScreen::GetHighScores() const {
    std::vector<HighScore> lines;
    if (!World() || !m_worldScores) return lines;
    const Gameplay::GameMode mode = GameMode();
    const int64_t world = m_worldScores->LongValue();
    const int64_t total = m_amountScores->LongValue();
    const Gameplay::GameplayProgressionData* progression = Progression();
    // Falls back to this run's result when nothing better than 0 is stored: a stored 0 with a run
    // of 5000 gives 5000, a stored 8000 gives 8000.
    auto stored = [progression](Gameplay::ScoresSection section, int64_t fallback) {
        const int64_t best = progression ? progression->PlayerScore(section) : 0;
        return best > 0 ? best : fallback;
    };
    Gameplay::TargetController* targets = World()->TargetController();
    const Gameplay::ScoresSection modeSection = Gameplay::ScoresSectionUtil::GetScoresSectionByGameMode(mode);

    // Classic is the one mode with world lines as well as mode lines, so it can reach five: the
    // world score, the world best, a friend's world score, the mode best and a friend's mode
    // score.
    if (mode == Gameplay::GameMode::Classic) {
        TryAddHighScore(lines, {m_worldScoreTitleKey, "", world});
        const auto worldSection = Gameplay::ScoresSectionUtil::GetScoresSectionByWorld(WorldIndex());
        TryAddHighScore(lines, {m_worldHighScoreTitleKey, "", stored(worldSection, world)});
        if (targets) {
            // The friend is looked up against this run's world score, not the stored best.
            Gameplay::TargetEntry target = targets->TargetScore().GetNameAndScore(false, true, world);
            if (target.Name && !target.Name->empty())
                TryAddHighScore(lines, {m_friendTargetScoreWorldTitleKey, target.Name, target.Score});
        }
    }
    if (mode == Gameplay::GameMode::BossRush) {
        TryAddHighScore(lines, {m_modeFastTimeTitleKey, "", stored(modeSection, total)});
        if (targets) {
            Gameplay::TargetEntry target = targets->TargetTime().GetNextFastestNameAndTime(total);
            if (target.Name && !target.Name->empty())
                TryAddHighScore(lines, {m_modeFastTimeTitleKey, target.Name, target.Score});
        }
        // Boss rush totals are times, so it leaves before the score lines below could be added to
        // them.
        return lines;
    }
    TryAddHighScore(lines, {m_modeHighScoreTitleKey, "", stored(modeSection, total)});
    if (targets) {
        // Here the run's total is compared, where the classic block above used the world score.
        Gameplay::TargetEntry target = targets->TargetScore().GetNameAndScore(false, false, total);
        if (target.Name && !target.Name->empty())
            TryAddHighScore(lines, {m_friendTargetScoreModeTitleKey, target.Name, target.Score});
    }
    return lines;
}

void ResultsScreen::PopulateNextHighScore() {
    // Has to come before the remainders below, which would otherwise divide by zero.
    if (m_highScores.empty()) return;
    // A second pass (back from the leaderboards) may have fewer lines.
    m_highScoreIndex %= static_cast<int>(m_highScores.size());
    // The index was just wrapped to the current list: a 4 kept from five lines becomes 1 when only
    // three are left.
    const HighScore& line = m_highScores[static_cast<size_t>(m_highScoreIndex)];
    const std::string score = FormatScore(line.Score);
    // A friend's name comes from the leaderboard: shown as typed, never as
    // markup of its own.
    const std::string text =
        line.Name && !line.Name->empty()
            ? Base::Format("<c=#ffffff>{0}</c> {1}",
                           Base::Utf16ToUtf8(Corvane::UI::SmartText::EscapeMarkup(Base::Utf8ToUtf16(*line.Name))),
                           score)
            : Base::Format("{0}", score);
    if (VitrelLocaliseTextBase* header = m_bonusHeader.get()) header->SetText(line.TitleKey);
    if (Corvane::UI::SmartText* number = m_bonusNumber.get()) number->SetTextUtf8(text);
    // Moves on for the next call and starts over after the last line, so three lines run 0, 1, 2,
    // 0.
    m_highScoreIndex = (m_highScoreIndex + 1) % static_cast<int>(m_highScores.size());
}

}  // namespace Vitrel::UI
