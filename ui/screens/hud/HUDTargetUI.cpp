/*
 * Chooses, when the element is initialised, whether the rival panel runs on times or on scores,
 * and forwards the element's events to the handler made for that. The handler does the lookups and
 * writes the widgets through a panel of borrowed pointers, while this element owns the handler and
 * stops the clip.
 */
#include "ui/screens/hud/HUDTargetUI.h"

#include "engine/animation/Animation.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshTextLabel.h"
#include "gameplay/levels/TargetController.h"
#include "ui/framework/text/SmartText.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDMainCanvas.h"
#include "ui/screens/hud/HUDScoreUI.h"
#include "ui/screens/hud/HUDTargetScoreUIHandler.h"
#include "ui/screens/hud/HUDTargetTimeUIHandler.h"
#include "ui/screens/hud/HUDTimerUI.h"

namespace Vitrel::UI {

// A copy is a new panel: it binds and makes its own handler.
HUDTargetUI::HUDTargetUI(const HUDTargetUI& other)
    : Engine::Cloneable<HUDTargetUI, AHUDElement>(other),
      m_scoreUI(other.m_scoreUI),
      m_timerUI(other.m_timerUI),
      m_userText(other.m_userText),
      m_scoreText(other.m_scoreText),
      m_progressBar(other.m_progressBar),
      m_progressBarBackground(other.m_progressBarBackground) {}

// Defined here, where the handler's type is complete, as destroying the owned handler requires.
HUDTargetUI::~HUDTargetUI() = default;

// The panel's object starts out inactive, and nothing in this class turns it back on.
void HUDTargetUI::Start() { gameObject()->SetActive(false); }

void HUDTargetUI::OnInitialise(HUDMainCanvas* hudMain) {
    m_animation = gameObject()->GetComponent<Engine::Animation>();
    HUDTargetPanel panel{m_userText.get(), m_scoreText.get(), m_progressBar.get(), m_progressBarBackground.get(),
                         m_animation};
    Gameplay::TargetController* targets = hudMain->TargetController();
    // The mode is read once, so a different mode takes effect only when the element is initialised
    // again.
    m_usingTargetTime = HUDSupport::LevelMode(hudMain->WorldProgressController(), hudMain->WorldController()) ==
                        Gameplay::GameMode::BossRush;
    if (m_usingTargetTime)
        m_targetUIHandler = std::make_unique<HUDTargetTimeUIHandler>(targets ? &targets->TargetTime() : nullptr,
                                                                     m_timerUI.get(), panel);
    else
        m_targetUIHandler = std::make_unique<HUDTargetScoreUIHandler>(
            hudMain->WorldController(), hudMain->ScoreController(), targets ? &targets->TargetScore() : nullptr, panel);
}

void HUDTargetUI::OnActivateElement() {
    if (m_targetUIHandler) m_targetUIHandler->OnActivateElement();
}

void HUDTargetUI::OnDeactivateElement() {
    // A clip left playing would keep SwitchPlaying true and hold back the bar's updates.
    if (m_animation && m_animation->isPlaying()) m_animation->Stop();
    if (m_targetUIHandler) m_targetUIHandler->OnDeactivateElement();
}

void HUDTargetUI::Update() {
    // Only the time handler needs polling, as the timer moves on continuously; the score handler
    // is driven by events.
    if (m_usingTargetTime && m_targetUIHandler && Initialised()) m_targetUIHandler->OnUpdate();
}

void HUDTargetUI::OnTargetScoreReached() {
    // The handler writes the pending rival here, so this belongs at the end of the switch clip.
    if (m_targetUIHandler) m_targetUIHandler->OnTargetScoreReached();
}

void HUDTargetUI::RegisterContentType() {
    // The animation is not registered as a field because OnInitialise finds it on the game object.
    Engine::ContentType<HUDTargetUI>("Vitrel.UI.HUDTargetUI")
        .Field("m_scoreUI", &HUDTargetUI::m_scoreUI)
        .Field("m_timerUI", &HUDTargetUI::m_timerUI)
        .Field("m_userText", &HUDTargetUI::m_userText)
        .Field("m_scoreText", &HUDTargetUI::m_scoreText)
        .Field("m_progressBar", &HUDTargetUI::m_progressBar)
        .Field("m_progressBarBackground", &HUDTargetUI::m_progressBarBackground);
}

}  // namespace Vitrel::UI
