#pragma once
// Plays the splash cards one after another over two cross-fading
// backgrounds, in game time. Raises SplashShown for each card held, then
// Completed when the list ends; Hide fades the last card out and raises
// Hidden.
#include <memory>
#include <string>
#include <vector>

#include "base/Event.h"
#include "base/Routine.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Vector2.h"
#include "shell/startup/SplashItemInfo.h"

namespace Engine::UI {
class Image;
}

namespace Vitrel {

class SplashShower : public Engine::Cloneable<SplashShower, Engine::Behaviour> {
public:
    Base::Event<std::string> SplashShown;
    Base::Event<> Completed;
    Base::Event<> Hidden;

    void Start() override;
    void Hide();

    // How a background of `spriteSize` is placed in a parent of `parentSize`
    // for BestFit: centred, keeping the sprite's aspect, covering the parent.
    static Engine::Vector2 BestFitSize(Engine::Vector2 spriteSize, Engine::Vector2 parentSize);

    std::vector<std::shared_ptr<SplashItemInfo>> _infos;
    std::vector<Engine::UI::Image*> m_background;  // [0] underneath, [1] on top
    Engine::UI::Image* _image = nullptr;
    float m_fadeDuration = 0.5f;
    float m_hiddenDuration = 0.5f;
    Engine::UI::Image* m_spinner = nullptr;
    int m_activeBackground = 0;

    static void RegisterContent();

private:
    Base::Routine Show();
    Base::Routine HideRoutine();
    void SizeBackground(Engine::UI::Image& target, const SplashItemInfo& info);
    // A linear fade of `image`'s alpha to `alpha`; waits when asked.
    Base::Routine FadeLinear(Engine::UI::Image* image, float alpha, float duration);
};

}  // namespace Vitrel
