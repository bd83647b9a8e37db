/*
 * Writes a rival's name, value and bar to the authored widgets and plays the switch clip, skipping
 * whatever is not set.
 */
#include "base/Unicode.h"
#include "engine/animation/Animation.h"
#include "engine/ui/Image.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/framework/text/SmartText.h"
#include "ui/screens/hud/IHUDTargetUIHandler.h"

namespace Vitrel::UI {

void HUDTargetPanel::ShowHide(bool show) const {
    if (userText) userText->SetEnabled(show);
    if (scoreText) scoreText->SetEnabled(show);
    if (progressBarBackground) progressBarBackground->SetEnabled(show);
    if (progressBar) progressBar->SetEnabled(show);
}

void HUDTargetPanel::SetValueAndName(const std::string& name, const std::string& value) const {
    // The name is escaped so that markup characters in it show as plain text instead of styling
    // the label.
    if (userText) userText->SetText(Corvane::UI::SmartText::EscapeMarkup(Base::Utf8ToUtf16(name)));
    if (scoreText) scoreText->SetText(value);
}

void HUDTargetPanel::SetFill(float fill) const {
    if (progressBar) progressBar->SetFillAmount(fill);
}

bool HUDTargetPanel::SwitchPlaying() const { return animation && animation->IsPlaying(ANIMATION_NAME); }

void HUDTargetPanel::PlaySwitch() const {
    if (!animation) return;
    // Stopping first makes a switch that interrupts another start again from the clip's beginning.
    animation->Stop(ANIMATION_NAME);
    animation->Play(ANIMATION_NAME);
}

}  // namespace Vitrel::UI
