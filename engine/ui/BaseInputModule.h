#pragma once
// The base of input modules: turns the input it reads into event-system
// events. Helpers for pointer enter and exit, move directions and shared
// event data live here.
#include <memory>
#include <vector>

#include "engine/ui/EventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class BaseInput;
class EventSystem;

class BaseInputModule : public UIBehaviour {
public:
    BaseInputModule() = default;
    // The input read: the override when set, else a BaseInput on this object
    // (when missing, one fed by the input system is added).
    BaseInput* input() const;
    void SetInputOverride(BaseInput* input) { m_InputOverride = input; }
    EventSystem* eventSystem() const;

    virtual void Process() = 0;
    virtual bool ShouldActivateModule() { return isActiveAndEnabled(); }
    virtual void DeactivateModule() {}
    virtual void ActivateModule() {}
    virtual void UpdateModule() {}
    virtual bool IsModuleSupported() { return true; }
    virtual bool IsPointerOverGameObject(int pointerId) { (void)pointerId; return false; }

    void OnEnable() override;
    void OnDisable() override;

    static RaycastResult FindFirstRaycast(const std::vector<RaycastResult>& candidates);
    static MoveDirection DetermineMoveDirection(float x, float y, float deadZone = 0.6f);
    static GameObject* FindCommonRoot(GameObject* g1, GameObject* g2);

protected:
    // Sends exit to what the pointer left and enter to what it entered, up
    // to the object both have in common.
    void HandlePointerExitAndEnter(PointerEventData& currentPointerData, GameObject* newEnterTarget);
    AxisEventData& GetAxisEventData(float x, float y, float moveDeadZone);
    BaseEventData& GetBaseEventData();

    std::vector<RaycastResult> m_RaycastResultCache;

private:
    BaseInput* m_InputOverride = nullptr;
    std::unique_ptr<AxisEventData> m_AxisEventData;
    std::unique_ptr<BaseEventData> m_BaseEventData;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    BaseInputModule(const BaseInputModule& other) : UIBehaviour(other) {}
};

}  // namespace Engine
