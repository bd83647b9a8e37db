#pragma once
// The rival panel's two ways of working (next score or next time to beat)
// and the panel parts they both write.
#include <cstdint>
#include <string>

namespace Engine {
class Animation;
class MeshTextLabel;
namespace UI {
class Image;
}
}  // namespace Engine

namespace Corvane::UI {
class SmartText;
}

namespace Vitrel::UI {

class IHUDTargetUIHandler {
public:
    virtual ~IHUDTargetUIHandler() = default;
    virtual void OnActivateElement() = 0;
    virtual void OnDeactivateElement() = 0;
    // The switch clip has ended: the next rival shows.
    virtual void OnTargetScoreReached() = 0;
    // Each frame (the time rival follows the running clock).
    virtual void OnUpdate() {}
};

// The panel the handlers write: the rival's name and value, its bar and
// the switch clip played when a rival is passed. Any part may be absent.
struct HUDTargetPanel {
    static constexpr const char* ANIMATION_NAME = "TargetScore_Full";

    Corvane::UI::SmartText* userText = nullptr;
    Engine::MeshTextLabel* scoreText = nullptr;
    Engine::UI::Image* progressBar = nullptr;
    Engine::UI::Image* progressBarBackground = nullptr;
    Engine::Animation* animation = nullptr;

    void ShowHide(bool show) const;
    // The name comes from the leaderboard: it is shown as typed, never read
    // as markup.
    void SetValueAndName(const std::string& name, const std::string& value) const;
    void SetFill(float fill) const;
    bool SwitchPlaying() const;
    // Restarts the switch clip (other clips of its layer stop).
    void PlaySwitch() const;
};

}  // namespace Vitrel::UI
