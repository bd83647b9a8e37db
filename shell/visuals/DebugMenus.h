#pragma once
// The debug menus. Only the frame-rate menu does anything in this game;
// the others stay as authored components without behaviour so scenes that
// carry them still load.
#include "core/BaseSingleton.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "engine/ui/Text.h"

namespace Vitrel {

// Shows the quality manager's frame-rate target and steps it.
class DebugSetFPSMenu : public Engine::Cloneable<DebugSetFPSMenu> {
public:
    Engine::Ref<Engine::Text> m_fpsNum;

    void Start() override { Refresh(); }
    void Refresh();
    void Increase(int amount) { Change(amount); }
    void Decrease(int amount) { Change(-amount); }

private:
    void Change(int amount);
};

class DebugPopup : public Corvane::Core::SceneSingleton<DebugPopup> {
public:
    std::unique_ptr<Engine::Component> CloneComponent() const override { return std::make_unique<DebugPopup>(*this); }
};
class DebugMoveSpeedMenu : public Engine::Cloneable<DebugMoveSpeedMenu> {};
class DebugColdShoulderAngularDragMenu : public Engine::Cloneable<DebugColdShoulderAngularDragMenu> {};
class DebugSpawnPowerupMenu : public Engine::Cloneable<DebugSpawnPowerupMenu> {};

}  // namespace Vitrel
