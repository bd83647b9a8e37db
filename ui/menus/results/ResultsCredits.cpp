// The continue tally after a failed level: the score the run reached and
// the credits left; the right button drains the score to what a continue
// keeps (nothing in story, the bonus time in boss rush) and then runs the
// content's "Right" set, which restarts play.
#include "base/Format.h"
#include "engine/animation/Animator.h"
#include "engine/runtime/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/MeshTextLabel.h"
#include "gameplay/levels/ScoreControllerFacade.h"
#include "gameplay/levels/WorldController.h"
#include "localisation/LocalisationManager.h"
#include "ui/framework/text/SmartText.h"
#include "ui/menus/results/ResultsScreen.h"
#include "ui/menus/results/ResultsScreenParts.h"
#include "ui/menus/widgets/VitrelFormatter.h"

namespace Vitrel::UI {

using namespace ResultsParts;

namespace {

// Looks for the graphic on the tip's own object, not on its children, and does nothing when either
// is missing.
void Tint(const Engine::Ref<VitrelLocaliseTextBase>& tip, Engine::Color colour) {
    if (VitrelLocaliseTextBase* t = tip.get())
        if (auto* graphic = t->gameObject()->GetComponent<Engine::Graphic>()) graphic->SetColor(colour);
}

std::string CreditsText(int credits) { return Base::Format("{0:N0}", credits); }

}  // namespace

std::string ResultsScreen::FormatScoreMonoSpaced(Gameplay::GameMode mode, int64_t score) {
    // In boss rush the score is a time, so it takes the time format. Digits of equal width keep
    // the text from shifting sideways while the drain rewrites it.
    if (mode == Gameplay::GameMode::BossRush) return VitrelFormatter::LongTimeToStringMonoSpaced(score, kMonoSpacing, false);
    return VitrelFormatter::ToCommaSeparatedThousandsMonoSpaced(score, kMonoSpacing);
}

void ResultsScreen::ShowCredits() {
    // Input stays off until OnCreditsIdle turns it on again.
    SetMenuInput(InputMode::Disabled);
    // The flag keeps a second showing from adding the handler twice, which would refresh the score
    // twice per change.
    if (ScoreFacade() && !m_subscribedToViewType) {
        ScoreFacade()->AddScoreViewTypeChanged({this, &ResultsScreen::OnScoreViewTypeChanged});
        m_subscribedToViewType = true;
    }
    RefreshCreditsScore();

    SetObjectShown(m_creditLeftTip, true);
    SetObjectShown(m_creditRightTip, true);
    VitrelLocaliseTextBase* left = m_creditLeftTip.get();
    VitrelLocaliseTextBase* right = m_creditRightTip.get();
    // The restart tip is only the default for the right side. With 2 credits in boss rush it moves
    // to the left and the right offers to retry for time; with 0 credits the right keeps it and
    // the left is blanked.
    if (right) right->SetText(std::string(m_restartTipKey));
    if (World() && World()->Credits() > 0) {
        if (left) left->SetText(std::string(m_restartTipKey));
        if (right) right->SetText(std::string(GameMode() == Gameplay::GameMode::BossRush ? m_retryTimeTipKey : m_retryScoreTipKey));
    } else if (left) {
        left->SetText(std::string(""));
    }
    if (Engine::Animator* animator = m_animator.get()) {
        // The controller is swapped before the animator is enabled, so the regular one does not
        // start playing first.
        animator->SetRuntimeAnimatorController(m_gameOverController);
        animator->SetEnabled(true);
    }
}

void ResultsScreen::RefreshCreditsScore() {
    if (VitrelLocaliseTextBase* header = m_creditHeader.get(); header && m_contentData)
        header->SetText(m_contentData->HeaderStringKey());
    // Boss rush wins over the view type. In other modes the mode header needs a score facade set
    // to the mode view; a missing facade falls to the world header.
    const char* titleKey = GameMode() == Gameplay::GameMode::BossRush ? m_creditsTimeHeaderKey
                           : ScoreFacade() && ScoreFacade()->CurrentScoreViewType() == Gameplay::ScoreViewType::Mode
                               ? m_creditsModeScoreHeaderKey
                               : m_creditsWorldScoreHeaderKey;
    using Corvane::Localisation::LocalisationManager;
    // Without a localisation manager the raw key is shown behind a "#".
    m_creditScoreTitle = LocalisationManager::Exists() ? LocalisationManager::Instance()->Translate(titleKey)
                                                       : std::string("#") + titleKey;
    if (Corvane::UI::SmartText* name = m_creditScoreName.get()) name->SetTextUtf8(m_creditScoreTitle);
    ShowCreditScore(ScoreFacade() ? ScoreFacade()->FinalScoreCounter().GetFailStateScore() : 0);
}

void ResultsScreen::ShowCreditScore(int64_t score) {
    // The kept value is more than a copy of the text: the drain starts from it and DrainCompletion
    // watches it.
    m_creditScoreToShow = score;
    if (Engine::MeshTextLabel* text = m_creditScoreText.get()) text->SetText(FormatScoreMonoSpaced(GameMode(), score));
}

void ResultsScreen::ToggleScoreViewType() {
    VitrelLocaliseSuperButtonText* right = m_btnRight.get();
    Corvane::UI::SuperButton* button = right ? right->gameObject()->GetComponent<Corvane::UI::SuperButton>() : nullptr;
    // ProgressCredits disables this button, so a toggle cannot put the full score back during a
    // drain. The texts change in the handler that ShowCredits subscribed, not here.
    if (!button || !button->interactable() || !ScoreFacade()) return;
    ScoreFacade()->ScoreTypeToggle();
}

void ResultsScreen::OnScoreViewTypeChanged() { RefreshCreditsScore(); }

void ResultsScreen::SetupCreditsCounter() {
    SetShown(m_creditContainer, true);
    const int credits = World() ? World()->Credits() : 0;
    if (Engine::Animator* counter = m_creditCounterAnimator.get()) {
        counter->SetEnabled(true);
        counter->SetInteger("Credits", credits);
    }
    if (Corvane::UI::SmartText* number = m_creditNumber.get()) number->SetTextUtf8(CreditsText(credits));
}

void ResultsScreen::OnCreditsIdle() {
    // The action is in place before the buttons appear and input returns, so the first press
    // already finds it.
    m_rightButtonAction = [this] { ProgressCredits(); };
    m_setSelectionToRightButton = true;
    ShowMainButtons();
    SetMenuInput(InputMode::UI);
}

// The score the drain runs down to: the reset value while a credit is left, otherwise 0.
int64_t ResultsScreen::DrainTarget() const {
    const bool creditsLeft = World() && World()->Credits() > 0;
    return creditsLeft && ScoreFacade() ? ScoreFacade()->FinalScoreCounter().GetFailStateScoreReset() : 0;
}

void ResultsScreen::ProgressCredits() {
    SetMenuInput(InputMode::Disabled);
    // Clearing the action and disabling both buttons keeps a second press from starting another
    // drain.
    m_rightButtonAction = nullptr;
    Tint(m_creditLeftTip, m_disabledColor);
    Tint(m_creditRightTip, m_disabledColor);
    SetInteractable(ButtonOf(m_btnLeft), false);
    SetInteractable(ButtonOf(m_btnRight), false);

    // The tween dies with the screen, so it never writes into one that is gone.
    Engine::Ref<ResultsScreen> self(this);
    // The getter supplies the starting score and the setter goes through ShowCreditScore, so the
    // text and the value that DrainCompletion polls move together.
    m_drainTween = Engine::Tweens::To<int64_t>(
        [self] {
            ResultsScreen* s = self.get();
            return s ? s->m_creditScoreToShow : int64_t{0};
        },
        [self](int64_t value) {
            if (ResultsScreen* s = self.get()) s->ShowCreditScore(value);
        },
        DrainTarget(), kDrainSeconds);
    m_drainTween->SetEase(Engine::Ease::Linear)->SetTarget(this);

    // With credits left, the counter's clip ends the sequence by raising DrainComplete through the
    // relay. With none the trigger is not set, so the completion starts here instead.
    if (World() && World()->Credits() > 0) {
        if (Engine::Animator* counter = m_creditCounterAnimator.get()) counter->SetTrigger("Drain");
    } else {
        StartCoroutine(DrainCompletion());
    }
}

void ResultsScreen::DecrementCreditNumber() {
    const int credits = World() ? World()->Credits() : 0;
    // Changes only the number on show, from 3 to 2 say; the world's own count is not touched.
    if (Corvane::UI::SmartText* number = m_creditNumber.get()) number->SetTextUtf8(CreditsText(credits - 1));
}

void ResultsScreen::DrainComplete() { StartCoroutine(DrainCompletion()); }

Base::Routine ResultsScreen::DrainCompletion() {
    // Both values are taken before the first wait, so a change in credits during the drain cannot
    // alter the target or the delay.
    const bool gameOver = !World() || World()->Credits() <= 0;
    const int64_t target = DrainTarget();
    // A routine of this component: it stops with the screen.
    auto draining = [this, target] { return target >= m_creditScoreToShow; };
    // Ends once the shown score has come down to the target. A score already there, such as 0
    // against 0, passes without waiting for the tween.
    co_yield Base::WaitUntil{draining};
    if (gameOver) co_yield Base::WaitForSeconds{kGameOverRightDelay};
    DoAction("Right");
}

}  // namespace Vitrel::UI
