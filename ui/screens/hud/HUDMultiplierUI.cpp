/*
 * Writes the multiplier as text such as "3x" and answers a rise in its whole number with a punch
 * of the label and a sound whose pitch climbs over quick successive rises. OnInitialise takes the
 * controllers from the canvas, and activation and deactivation add and remove the handlers.
 */
#include "ui/screens/hud/HUDMultiplierUI.h"

#include <algorithm>
#include <cmath>

#include "base/Format.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/MeshTextLabel.h"
#include "gameplay/entities/IScoreController.h"
#include "gameplay/entities/WorldProgressController.h"
#include "gameplay/levels/WorldController.h"
#include "shell/audio/IAudioController.h"
#include "ui/screens/hud/HUDElementSupport.h"
#include "ui/screens/hud/HUDMainCanvas.h"

namespace Vitrel::UI {

// The pitch is kPitchScalar raised to the step count, so each step multiplies it by the same
// factor until a limit holds it. One step gives kPitchScalar itself, if within the limits.
float HUDMultiplierUI::PitchForSteps(float steps) {
    return std::clamp(std::pow(kPitchScalar, steps), kMinPitch, kMaxPitch);
}

void HUDMultiplierUI::OnInitialise(HUDMainCanvas* hudMain) {
    if (Engine::MeshTextLabel* text = m_scoreText.get()) text->SetText("");
    m_worldController = hudMain->WorldController();
    m_scoreController = hudMain->ScoreController();
    m_worldProgressController = hudMain->WorldProgressController();
}

void HUDMultiplierUI::OnActivateElement() {
    if (m_scoreController) m_scoreController->AddModifierChanged({this, &HUDMultiplierUI::OnModifierChanged});
    // The element may activate before the world builds its first level:
    // every built level decides again.
    if (m_worldProgressController) m_worldProgressController->LevelCreated.Add({this, &HUDMultiplierUI::RefreshShown});
    RefreshShown();
}

void HUDMultiplierUI::OnDeactivateElement() {
    if (m_scoreController) m_scoreController->RemoveModifierChanged({this, &HUDMultiplierUI::OnModifierChanged});
    if (m_worldProgressController)
        m_worldProgressController->LevelCreated.Remove({this, &HUDMultiplierUI::RefreshShown});
    HUDSupport::Kill(m_activeMultiplierShowTween);
}

// Only the label is disabled on boss and bonus levels. The handler keeps writing its text, so it
// is current when shown again.
void HUDMultiplierUI::RefreshShown() {
    if (Engine::MeshTextLabel* text = m_scoreText.get())
        text->SetEnabled(!HUDSupport::IsBossOrBonus(m_worldProgressController, m_worldController));
}

void HUDMultiplierUI::OnModifierChanged(float newValue) {
    const int whole = static_cast<int>(newValue);
    Engine::MeshTextLabel* text = m_scoreText.get();
    if (text) text->SetText(Base::Format("{0}x", whole));
    // Compares whole numbers: 2.5 to 2.9 does nothing more, 2.9 to 3.0 punches, and a fall from 3
    // to 1 only changes the text. A disabled label gets neither punch nor sound.
    if (text && text->enabled() && static_cast<int>(m_currentMuliplier) < whole) {
        HUDSupport::Kill(m_activeMultiplierShowTween);
        // The killed punch may have stopped part-way, so the scale is reset before the next punch
        // starts from it.
        text->transform()->SetLocalScale({1, 1, 1});
        m_activeMultiplierShowTween = Engine::Tweens::PunchScale(text->transform(), {0.2f, 0.1f, 1}, 0.25f, 10, 1);
        m_activeMultiplierShowTween->SetEase(Engine::Ease::InBack);

        const float now = Engine::Time::realtimeSinceStartup();
        // The gap is measured from the previous rise, not from the start of the run. Three quick
        // rises count 1, 2, 3, and a pause of kPitchRunSeconds or more makes the next rise 1
        // again.
        m_multiplierPitchIncrease = now - m_lastPitchIncreaseTime >= kPitchRunSeconds ? 1 : m_multiplierPitchIncrease + 1;
        m_lastPitchIncreaseTime = now;
        if (Audio::IAudioController* audio = m_worldController ? m_worldController->AudioController() : nullptr)
            audio->Play(Audio::AudioId::IngameMULTIPLIERUP, false, PitchForSteps(m_multiplierPitchIncrease));
    }
    // Stored last, because the test above needs the previous value, and stored after falls too, so
    // climbing back counts as a rise.
    m_currentMuliplier = newValue;
}

void HUDMultiplierUI::RegisterContentType() {
    Engine::ContentType<HUDMultiplierUI>("Vitrel.UI.HUDMultiplierUI").Field("m_scoreText", &HUDMultiplierUI::m_scoreText);
}

}  // namespace Vitrel::UI
