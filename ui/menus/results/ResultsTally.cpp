// The success tally: the total, then each end-of-world bonus line added to
// it one by one as the clips call PopulateNextBonus and AddBonusToScore.
#include <utility>

#include "core/Log.h"
#include "engine/animation/Animator.h"
#include "gameplay/entities/AchievementEventArgs.h"
#include "gameplay/levels/WorldController.h"
#include "shell/startup/IAchievementsController.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/results/ResultsScreen.h"
#include "ui/menus/widgets/LogID.h"
#include "ui/menus/widgets/VitrelFormatter.h"

namespace Vitrel::UI {

namespace {

// A co-op player's score as a line of its own, counted once.
class PlayerScoreBonus final : public Gameplay::IFinalBonus {
public:
    // The name is taken by value and moved in, because the co-op caller builds the key as a
    // temporary string.
    PlayerScoreBonus(std::string name, int64_t score) : m_name(std::move(name)), m_score(score) {}
    const std::string& Name() const override { return m_name; }
    // Returns a reference into this object, so the bonus must outlive its use; m_currentBonus
    // keeps it alive once the line has left the queue.
    const Gameplay::IScoreData& ScoreAddition() const override { return m_score; }

private:
    std::string m_name;
    Gameplay::ClassicScoreData m_score;
};

void ShowNumber(const Engine::Ref<Corvane::UI::SmartText>& label, const std::string& text) {
    if (Corvane::UI::SmartText* l = label.get()) l->SetTextUtf8(text);
}

}  // namespace

// The total and the bonus lines both go through here, so they are written in the same unit for the
// mode.
std::string ResultsScreen::FormatScore(Gameplay::GameMode mode, int64_t score) {
    // Boss rush is scored in milliseconds.
    if (mode == Gameplay::GameMode::BossRush) return VitrelFormatter::LongTimeToString(score);
    return VitrelFormatter::ToCommaSeparatedThousands(score);
}

void ResultsScreen::SetAnimatorSpeed(float speed) const {
    if (Engine::Animator* animator = m_animator.get()) animator->SetSpeed(speed);
}

// Copies the world's results, seeds the running totals, then starts either the bonus lines or the
// high scores. Without completion data it logs and leaves the screen untouched.
void ResultsScreen::ShowScores() {
    const auto* complete = World() ? &World()->CompleteData() : nullptr;
    if (!complete || !complete->has_value()) {
        Corvane::Core::Log::Error(LogID::UI(), kNoCompletionData);
        return;
    }
    // The source is const, so scores and queue are copied and popping m_bonusQueue later does not
    // drain the world's own data.
    m_playerScores = (*complete)->MainScores;
    m_bonusQueue = (*complete)->FinalBonus;
    const int64_t previousTotal = (*complete)->PrevTotalScore;
    const int64_t playerOne = m_playerScores.empty() ? 0 : m_playerScores[0];

    const Gameplay::GameMode mode = GameMode();
    // With a previous total of 5000 and a score of 1200, the world score gains 1200 and the shown
    // total 6200. Co-op skips this, as its scores arrive later as bonus lines.
    if (Gameplay::GameModeExtensions::IsSingle(mode)) {
        m_worldScores->Add(playerOne);
        m_amountScores->Add(previousTotal + playerOne);
    }
    if (Engine::Animator* animator = m_animator.get()) {
        animator->SetRuntimeAnimatorController(m_regularController);
        animator->SetEnabled(true);
    }
    PopulateHeader();
    // Must follow the additions above, since it prints m_amountScores as it stands.
    PopulateTotalScores();

    if (Gameplay::GameModeExtensions::IsCoop(mode)) {
        // Each player's score is a line of its own before the mode's bonuses,
        // so a co-op total starts at 0.
        std::queue<std::shared_ptr<Gameplay::IFinalBonus>> rebuilt;
        // Two lines are made even when a score is absent: scores of {700} give lines of 700 and 0.
        for (size_t player = 0; player < 2; ++player)
            rebuilt.push(std::make_shared<PlayerScoreBonus>(m_playerScoreKeyPrefix + std::to_string(player),
                                                            player < m_playerScores.size() ? m_playerScores[player] : 0));
        // A queue can't take items at its front, so the mode's bonuses are moved in behind the
        // player lines, in their old order.
        for (; !m_bonusQueue.empty(); m_bonusQueue.pop()) rebuilt.push(m_bonusQueue.front());
        m_bonusQueue = std::move(rebuilt);
    }
    // Co-op has at least its two player lines here, so this shortcut is for other modes without
    // bonuses.
    if (m_bonusQueue.empty()) ShowHighScores();
    else ShowBonuses();
}

void ResultsScreen::PopulateHeader() {
    if (VitrelLocaliseTextBase* header = m_headerText.get(); header && m_contentData)
        header->SetText(m_contentData->HeaderStringKey());
}

void ResultsScreen::PopulateTotalScores() {
    if (VitrelLocaliseTextBase* header = m_totalHeader.get())
        header->SetText(std::string(GameMode() == Gameplay::GameMode::BossRush ? "ENDSCREEN_BOSSRUSH_MODE_TOTAL"
                                                                                : "ENDSCREEN_MODE_SCORE_TOTAL"));
    ShowNumber(m_totalNumber, FormatScore(m_amountScores->LongValue()));
}

// Fills the first line directly; the lines after it wait for the clip's calls.
void ResultsScreen::ShowBonuses() {
    if (Engine::Animator* animator = m_animator.get()) animator->SetTrigger("ResultsBonus");
    PopulateNextBonus();
}

// Each call takes one line off the queue; the call that finds it empty ends the tally and moves on
// to the high scores.
void ResultsScreen::PopulateNextBonus() {
    if (m_bonusQueue.empty()) {
        // Speed 0 holds the animator where it is, so the bonus clip does not run on without a
        // line.
        SetAnimatorSpeed(0.0f);
        // Once only: a late event from the last line's clip finds nothing to do.
        if (m_bonusesComplete) return;
        m_bonusesComplete = true;
        m_setSelectionToRightButton = true;
        ShowHighScores();
        return;
    }
    SetAnimatorSpeed(1.0f);
    // Kept before the pop because AddBonusToScore needs the same line later, when the clip reaches
    // that point.
    m_currentBonus = m_bonusQueue.front();
    m_bonusQueue.pop();
    if (VitrelLocaliseTextBase* header = m_bonusHeader.get()) header->SetText(m_currentBonus->Name());
    ShowNumber(m_bonusNumber, FormatScore(m_currentBonus->ScoreAddition().LongValue()));
}

// Adds the line last shown to both totals. The line is not cleared afterwards, so the clip has to
// call this once per line; after the tally ends the flag stops a late call from adding the last
// one again.
void ResultsScreen::AddBonusToScore() {
    if (m_bonusesComplete || !m_currentBonus || !m_worldScores) return;
    m_worldScores->Add(m_currentBonus->ScoreAddition());
    m_amountScores->Add(m_currentBonus->ScoreAddition());
    // Reports the world score, without the previous total: after 1200 plus a bonus of 300 the
    // event carries 1500, while the label shows 6500 if 5000 came before.
    if (m_achievementsController)
        m_achievementsController->RegisterEvent(
            Gameplay::AchievementEventArgsReachedScore(GameMode(), m_worldScores->LongValue()));
    ShowNumber(m_totalNumber, FormatScore(m_amountScores->LongValue()));
}

}  // namespace Vitrel::UI
