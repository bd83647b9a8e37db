/*
 * Adds the game's thumb tips and text panel to the base overlay and passes each request to the
 * view that handles it. A view that is not set is skipped. Single tips and the panel leave with a
 * fade, while HideAll drops everything at once. The base class calls HideAll as it wakes, so these
 * views start hidden as well.
 */
#include "ui/screens/tutorial/VitrelTutorialViewController.h"

#include "engine/content/ContentType.h"
#include "engine/ui/Canvas.h"
#include "ui/screens/tutorial/TutorialPoint.h"
#include "ui/screens/tutorial/TutorialTextTips.h"

namespace Vitrel::Tutorial {

VitrelTutorialViewController* VitrelTutorialViewController::VitrelInstance() {
    if (!TutorialViewController::Exists()) return nullptr;
    return dynamic_cast<VitrelTutorialViewController*>(TutorialViewController::Instance());
}

void VitrelTutorialViewController::SetCanvasEnabled(bool enabled) {
    // Only the canvas is switched; the tips and the panel keep their own state, so the panel can
    // count as showing while it is not drawn.
    if (m_canvas) m_canvas->SetEnabled(enabled);
}

TutorialPoint* VitrelTutorialViewController::ThumbTip(ThumbTips type) const {
    switch (type) {
        case ThumbTips::Movement: return m_movementAxisControllerTips;
        case ThumbTips::Gust: return m_gustAxisControllerTips;
        case ThumbTips::Vortex: return m_vortexAxisControllerTips;
        // ThumbTap (3) lands here along with any value outside the enum, so all of these share one
        // tip.
        default: return m_thumbTapTips;
    }
}

void VitrelTutorialViewController::ShowThumbTips(const std::string& targetTag, int targetIndex, ThumbTips type) {
    if (TutorialPoint* tip = ThumbTip(type)) tip->Show(targetTag, targetIndex);
}

void VitrelTutorialViewController::HideThumbTips(ThumbTips type) {
    // The type must match the one given to ShowThumbTips: Gust after a Movement show fades the
    // gust tip and leaves the movement tip up.
    if (TutorialPoint* tip = ThumbTip(type)) tip->HideFade();
}

void VitrelTutorialViewController::ShowTextTips(const std::string& pointerTips, const std::string& titleTips,
                                                const std::string& controllerTips, const std::string& mouseTextKey,
                                                const std::string& keyboardTextKey) {
    // All five arguments are strings, so a swapped pair would still compile: the order is pointer
    // body, title, controller, mouse, keyboard.
    if (m_tutorialTextTips) m_tutorialTextTips->Show(pointerTips, titleTips, controllerTips, mouseTextKey, keyboardTextKey);
}

void VitrelTutorialViewController::HideTextTips() {
    if (m_tutorialTextTips) m_tutorialTextTips->HideFade();
}

void VitrelTutorialViewController::HideAll() {
    TutorialViewController::HideAll();
    for (TutorialPoint* tip : {m_movementAxisControllerTips, m_gustAxisControllerTips, m_vortexAxisControllerTips,
                               m_thumbTapTips})
        if (tip) tip->Hide();
    // Hide, unlike HideFade, kills the panel's fade, so none is left running after this returns.
    if (m_tutorialTextTips) m_tutorialTextTips->Hide();
}

void VitrelTutorialViewController::RegisterContentType() {
    Engine::ContentType<VitrelTutorialViewController>("Vitrel.Tutorial.VitrelTutorialViewController")
        .Base<Corvane::Tutorial::TutorialViewController>()
        .Field("m_canvas", &VitrelTutorialViewController::m_canvas)
        .Field("m_movementAxisControllerTips", &VitrelTutorialViewController::m_movementAxisControllerTips)
        .Field("m_gustAxisControllerTips", &VitrelTutorialViewController::m_gustAxisControllerTips)
        .Field("m_vortexAxisControllerTips", &VitrelTutorialViewController::m_vortexAxisControllerTips)
        .Field("m_thumbTapTips", &VitrelTutorialViewController::m_thumbTapTips)
        .Field("m_tutorialTextTips", &VitrelTutorialViewController::m_tutorialTextTips);
}

}  // namespace Vitrel::Tutorial
