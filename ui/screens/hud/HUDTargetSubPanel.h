#pragma once
// The two halves of the world-space HUD's target panel: the rival's score
// (every mode but the boss rush) and the rival's time (the boss rush), each
// a digit counter beside the rival's name.
#include <cstdint>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/runtime/Component.h"
#include "engine/runtime/Ref.h"
#include "gameplay/data/GameMode.h"
#include "ui/menus/widgets/PointCounterMesh.h"

namespace Vitrel::Gameplay {
class TargetScore;
class TargetTime;
}  // namespace Vitrel::Gameplay

namespace Vitrel::UI {

class HUDTarget;

// What both halves share: showing and hiding, with or without the name.
class HUDTargetSubPanel : public Engine::Behaviour {
public:
    void ShowHide(bool show, bool withName);
    void Disable(bool hideName) { ShowHide(false, hideName); }
    bool IsShowing() const { return m_showing; }

    // Authored.
    Engine::Ref<PointCounterMesh> m_counter;
    Engine::Ref<HUDTarget> m_parent;

protected:
    HUDTargetSubPanel() = default;
    HUDTargetSubPanel(const HUDTargetSubPanel&) = default;
    void SetName(const std::string& name);

private:
    bool m_showing = true;
};

class HUDTargetScore final : public Engine::Cloneable<HUDTargetScore, HUDTargetSubPanel> {
public:
    void Init(Gameplay::GameMode mode, Gameplay::TargetScore* targetScore);
    void SetValueAndName(int64_t value, const std::string& name, bool force);
    void OnDestroy() override { ShowHide(false, false); }

    // Authored: the background's "BgScale" on layer 0.
    Engine::Ref<Engine::Animator> m_animator;

private:
    Gameplay::TargetScore* m_targetScore = nullptr;
};

class HUDTargetTime final : public Engine::Cloneable<HUDTargetTime, HUDTargetSubPanel> {
public:
    void Init(Gameplay::GameMode mode, Gameplay::TargetTime* targetTime);
    void SetValueAndName(int64_t time, const std::string& name, bool force);
    void OnDestroy() override { ShowHide(false, true); }

private:
    Gameplay::TargetTime* m_targetTime = nullptr;
};

}  // namespace Vitrel::UI
