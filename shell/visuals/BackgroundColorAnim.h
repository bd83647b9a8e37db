#pragma once
// Cycles the "AdditiveColor" of a background material through a list of
// colours, one transition every _transitionDuration seconds, with one idle
// frame between transitions in which the indexes move on.
#include <memory>
#include <vector>

#include "engine/render/Material.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Component.h"

namespace Vitrel {

class BackgroundColorAnim : public Engine::Cloneable<BackgroundColorAnim> {
public:
    float _transitionDuration = 2.0f;
    std::vector<Engine::Color> _colorsToAnimate;
    std::shared_ptr<Engine::Material> _backgroundMaterial;
    float _elapsed = 0;
    int _colorIndexNext = 1;
    int _colorIndexCurrent = 0;
    bool _canAnimate = false;
    Engine::Color _defaultBackgroundColor = Engine::Color::white();
    Engine::Color _currentBackgroundColor = Engine::Color::white();

    void AnimateColor() { _canAnimate = true; }
    // Stops and puts the default colour back; the indexes stay where they are.
    void StopAnimateColor();

    void Awake() override;
    void Update() override;
};

}  // namespace Vitrel
