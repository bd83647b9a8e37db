#pragma once
// A canvas button whose look is assembled at run time. It holds typed
// content values and a button type; once a frame, after all updates, it
// applies queued content, spawns from the object pool the visual templates
// of its config that suit its type and content, keeps them as its first
// children in config order, hands them the content and tells them its
// selection state as flags. The selectable's own tint and sprite swaps are
// replaced by those flags.
//
//   button->SetContent(std::make_shared<SuperButtonText>("Play"));
//   button->SetType(SuperButtonType::CTA);
//   button->ForceVisualUpdate();  // after populating, to show it this frame
#include <memory>
#include <typeinfo>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/ui/Button.h"
#include "ui/framework/widgets/SuperButtonConfig.h"
#include "ui/framework/widgets/SuperButtonContent.h"
#include "ui/framework/widgets/SuperButtonVisual.h"

namespace Corvane::UI {

class SuperButton : public Engine::Cloneable<SuperButton, Engine::Button> {
public:
    using SelectionState = SuperButtonSelectionState;

    SuperButtonContents m_contents;
    SuperButtonContents m_pendingContents;
    int m_type = SuperButtonType::Default;
    std::shared_ptr<SuperButtonConfig> m_config;

    SuperButton();
    // Copies the authored settings (contents, type, config); the copy
    // spawns visuals of its own.
    SuperButton(const SuperButton& other);

    // Queued until the next per-frame pass.
    void SetContent(std::shared_ptr<ISuperButtonContent> content);
    // Drops every value of exactly type T.
    template <typename T>
    void UnsetContent() {
        UnsetContent(typeid(T));
    }
    void UnsetContent(const std::type_info& type);
    void ClearContent();

    int Type() const { return m_type; }
    void SetType(int type);
    void SetConfig(std::shared_ptr<SuperButtonConfig> config);
    Engine::Transform* Container() const { return transform(); }
    // Runs the per-frame pass now.
    void ForceVisualUpdate() { VisualPass(); }

    // One entry per template of the config; none where a template is not shown.
    const std::vector<Engine::Ref<SuperButtonVisual>>& ActiveVisualInstances() const { return m_activeVisualInstances; }
    SelectionState CurrentState() const { return m_currentState; }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override { VisualPass(); }

protected:
    void DoStateTransition(Engine::Selectable::SelectionState state, bool instant) override;
    // The flags of a selectable state; a toggle adds its on state.
    virtual SelectionState StateFlags(Engine::Selectable::SelectionState state) const;
    // Records the flags of the selectable's current state.
    void RecordState() { m_nextState = StateFlags(currentSelectionState()); }

    SelectionState m_nextState = SelectionState::None;

private:
    void VisualPass();
    void ApplyPendingContents();
    void RefreshVisuals();
    void SendState();

    std::vector<Engine::Ref<SuperButtonVisual>> m_activeTemplates;
    std::vector<Engine::Ref<SuperButtonVisual>> m_activeVisualInstances;
    bool m_isFirstFrame = true;
    bool m_refreshVisual = false;
    SelectionState m_currentState = SelectionState::None;
};

}  // namespace Corvane::UI
