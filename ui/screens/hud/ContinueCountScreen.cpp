/*
 * Fills the countdown's labels and passes two animation events on to C++ listeners. Awake
 * registers the handlers by name, so these strings must match the names used in the clip.
 * CountedToZero comes from the first event and ZeroCountedFinalAnimEnded from the second.
 */
#include "ui/screens/hud/ContinueCountScreen.h"

#include <string>

#include "engine/content/ContentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/MeshTextLabel.h"
#include "ui/screens/hud/LocalizedTextLabel.h"

namespace Vitrel::UI {

void ContinueCountScreen::Awake() {
    RegisterAnimationEvent("OnZeroCountTriggered", [this] { OnZeroCountTriggered(); });
    RegisterAnimationEvent("OnZeroCountAnimEnded", [this] { OnZeroCountAnimEnded(); });
}

void ContinueCountScreen::Show(const Locale& continueLocale, const Locale& countLocale, int credits) {
    // The title's object is switched on again because an earlier count to zero switches it off.
    if (_continueLabel) {
        _continueLabel->gameObject()->SetActive(true);
        _continueLabel->SetText(continueLocale, "");
    }
    if (_continuesCountLabel) _continuesCountLabel->SetText(countLocale, "");
    if (_creditsLabel) _creditsLabel->SetText(std::to_string(credits));
}

// Both captions are hidden before the event is raised, so listeners already find them gone; the
// credits label stays.
void ContinueCountScreen::OnZeroCountTriggered() {
    if (_continueLabel) _continueLabel->gameObject()->SetActive(false);
    if (_continuesCountLabel) _continuesCountLabel->gameObject()->SetActive(false);
    CountedToZero.Invoke();
}

void ContinueCountScreen::OnZeroCountAnimEnded() { ZeroCountedFinalAnimEnded.Invoke(); }

// The strings are independent of the C++ names, so renaming a member leaves its key unchanged.
void ContinueCountScreen::RegisterContentType() {
    Engine::ContentType<ContinueCountScreen>("ContinueCountScreen")
        .Field("_continueLabel", &ContinueCountScreen::_continueLabel)
        .Field("_continuesCountLabel", &ContinueCountScreen::_continuesCountLabel)
        .Field("_creditsLabel", &ContinueCountScreen::_creditsLabel);
}

}  // namespace Vitrel::UI
