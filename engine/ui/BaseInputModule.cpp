/*
 * Supplies input modules with their input source, shared event data and hover tracking.
 * HandlePointerExitAndEnter compares the pointer's previous target with the new one through
 * FindCommonRoot and keeps data.hovered in step with the enter and exit events it sends. Enabling
 * or disabling a module has the event system on its object update its modules.
 */
#include "engine/ui/BaseInputModule.h"

#include <algorithm>
#include <cmath>

#include "engine/runtime/GameObject.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/InputSystemInput.h"

namespace Engine {

BaseInput* BaseInputModule::input() const {
    if (m_InputOverride) return m_InputOverride;
    GameObject* go = gameObject();
    if (!go) return nullptr;
    if (auto* in = go->GetComponent<BaseInput>()) return in;
    // The added component is found by GetComponent on the next call, so this happens once per
    // object, but a plain read of input() can change the object.
    return go->AddComponent<InputSystemInput>();
}

EventSystem* BaseInputModule::eventSystem() const { return gameObject() ? gameObject()->GetComponent<EventSystem>() : nullptr; }

void BaseInputModule::OnEnable() {
    if (EventSystem* es = eventSystem()) es->UpdateModules();
}

void BaseInputModule::OnDisable() {
    if (EventSystem* es = eventSystem()) es->UpdateModules();
}

RaycastResult BaseInputModule::FindFirstRaycast(const std::vector<RaycastResult>& candidates) {
    // The order of the candidates decides; entries without an object are skipped, and an empty
    // result means nothing was hit.
    for (const RaycastResult& r : candidates)
        if (r.gameObject) return r;
    return {};
}

MoveDirection BaseInputModule::DetermineMoveDirection(float x, float y, float deadZone) {
    // Comparing squares saves a root. With a dead zone of 0.6, (0.5, 0.4) gives 0.41 against 0.36
    // and counts as Right; equal magnitudes fall through to the vertical choice.
    if (x * x + y * y < deadZone * deadZone) return MoveDirection::None;
    if (std::fabs(x) > std::fabs(y)) return x > 0 ? MoveDirection::Right : MoveDirection::Left;
    return y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

// Climbs from g1 and checks each ancestor against the whole chain of g2, so the first match is the
// nearest. Either object may itself be the answer; a null argument gives null.
GameObject* BaseInputModule::FindCommonRoot(GameObject* g1, GameObject* g2) {
    for (GameObject* a = g1; a; a = a->parentObject())
        for (GameObject* b = g2; b; b = b->parentObject())
            if (a == b) return a;
    return nullptr;
}

void BaseInputModule::HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget) {
    if (!newEnterTarget || !data.pointerEnter()) {
        // Walks a copy, since a handler may change data.hovered during the loop.
        auto hovered = data.hovered;
        for (auto& h : hovered) ExecuteEvents::Execute<IPointerExitHandler>(h.get(), data, ExecuteEvents::pointerExitHandler);
        data.hovered.clear();
        if (!newEnterTarget) {
            data.SetPointerEnter(nullptr);
            return;
        }
    }
    if (data.pointerEnter() == newEnterTarget) return;
    // Going from child B to sibling C under A, B gets exit and C gets enter, while A gets neither.
    // With no previous target the root is null, so enter goes to the target and all its ancestors.
    GameObject* commonRoot = FindCommonRoot(data.pointerEnter(), newEnterTarget);
    for (GameObject* go = data.pointerEnter(); go && go != commonRoot; go = go->parentObject()) {
        ExecuteEvents::Execute<IPointerExitHandler>(go, data, ExecuteEvents::pointerExitHandler);
        std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return h.get() == go; });
    }
    // Set before the enter handlers run, so they already see the new target in the event data.
    data.SetPointerEnter(newEnterTarget);
    for (GameObject* go = newEnterTarget; go && go != commonRoot; go = go->parentObject()) {
        ExecuteEvents::Execute<IPointerEnterHandler>(go, data, ExecuteEvents::pointerEnterHandler);
        data.hovered.emplace_back(go);
    }
}

AxisEventData& BaseInputModule::GetAxisEventData(float x, float y, float moveDeadZone) {
    // Created on first use and then reused, so the next call overwrites what an earlier returned
    // reference shows.
    if (!m_AxisEventData) m_AxisEventData = std::make_unique<AxisEventData>(eventSystem());
    m_AxisEventData->Reset();
    m_AxisEventData->moveVector = {x, y};
    m_AxisEventData->moveDir = DetermineMoveDirection(x, y, moveDeadZone);
    return *m_AxisEventData;
}

BaseEventData& BaseInputModule::GetBaseEventData() {
    if (!m_BaseEventData) m_BaseEventData = std::make_unique<BaseEventData>(eventSystem());
    m_BaseEventData->Reset();
    return *m_BaseEventData;
}

}  // namespace Engine
