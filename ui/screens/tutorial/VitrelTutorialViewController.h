#pragma once
// The game's tutorial overlay on top of the darkenator and arrows: four
// thumb tips and the text panel, on the overlay's own canvas, which the HUD
// draws only while the game takes gameplay input.
#include <string>

#include "ui/screens/tutorial/TutorialViewController.h"

namespace Engine {
class Canvas;
}

namespace Vitrel::Tutorial {

class TutorialPoint;
class TutorialTextTips;

class VitrelTutorialViewController
    : public Engine::Cloneable<VitrelTutorialViewController, Corvane::Tutorial::TutorialViewController> {
public:
    enum class ThumbTips : int32_t { Movement = 0, Gust = 1, Vortex = 2, ThumbTap = 3 };

    // The view-controller singleton seen as this class, or null.
    static VitrelTutorialViewController* VitrelInstance();

    void SetCanvasEnabled(bool enabled);
    // Movement, Gust and Vortex pick their tip; anything else the tap tip.
    void ShowThumbTips(const std::string& targetTag, int targetIndex, ThumbTips type);
    void HideThumbTips(ThumbTips type);
    void ShowTextTips(const std::string& pointerTips, const std::string& titleTips, const std::string& controllerTips,
                      const std::string& mouseTextKey, const std::string& keyboardTextKey);
    void HideTextTips();
    // The darkenator and arrows, then the tips and the panel, at once.
    void HideAll() override;

    TutorialPoint* ThumbTip(ThumbTips type) const;
    TutorialTextTips* TextTips() const { return m_tutorialTextTips; }

    static void RegisterContentType();

    Engine::Canvas* m_canvas = nullptr;
    TutorialPoint* m_movementAxisControllerTips = nullptr;
    TutorialPoint* m_gustAxisControllerTips = nullptr;
    TutorialPoint* m_vortexAxisControllerTips = nullptr;
    TutorialPoint* m_thumbTapTips = nullptr;
    TutorialTextTips* m_tutorialTextTips = nullptr;
};

}  // namespace Vitrel::Tutorial
