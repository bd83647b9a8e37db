#pragma once
// The hub of pointer and navigation events: keeps the selected object,
// picks the active input module each update and lets it process, and
// raycasts a pointer against every enabled raycaster.
#include <memory>
#include <vector>

#include "engine/runtime/Ref.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RaycastResult.h"
#include "engine/ui/UIBehaviour.h"

namespace Engine {

class BaseInputModule;

class EventSystem : public UIBehaviour {
public:
    EventSystem() = default;
    std::unique_ptr<Component> CloneComponent() const override { return std::unique_ptr<Component>(new EventSystem(*this)); }
    // The event system that processes input (the last one enabled).
    static EventSystem* current();
    static void SetCurrent(EventSystem* system);

    GameObject* firstSelectedGameObject() const { return m_FirstSelected.get(); }
    void SetFirstSelectedGameObject(GameObject* go) { m_FirstSelected = go; }
    GameObject* currentSelectedGameObject() const { return m_CurrentSelected.get(); }
    bool sendNavigationEvents() const { return m_sendNavigationEvents; }
    void SetSendNavigationEvents(bool v) { m_sendNavigationEvents = v; }
    // Pointer travel in pixels before a press becomes a drag.
    int pixelDragThreshold() const { return m_DragThreshold; }
    void SetPixelDragThreshold(int pixels) { m_DragThreshold = pixels < 0 ? 0 : pixels; }
    bool alreadySelecting() const { return m_SelectionGuard; }
    bool isFocused() const;

    // Deselects the old object and selects the new one (null clears), with
    // the given event data, or without event data (NoEventData()) for null.
    void SetSelectedGameObject(GameObject* selected, BaseEventData* pointer);
    // With fresh event data of this system.
    void SetSelectedGameObject(GameObject* selected);

    // Every raycaster's hits, sorted: the top-most first.
    void RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& raycastResults);
    bool IsPointerOverGameObject(int pointerId = -1) const;

    BaseInputModule* currentInputModule() const { return m_CurrentInputModule; }
    void UpdateModules();

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ChangeEventModule(BaseInputModule* module);

    std::vector<BaseInputModule*> m_SystemInputModules;
    BaseInputModule* m_CurrentInputModule = nullptr;
    Ref<GameObject> m_FirstSelected;
    Ref<GameObject> m_CurrentSelected;
    bool m_sendNavigationEvents = true;
    int m_DragThreshold = 10;
    bool m_SelectionGuard = false;
    std::unique_ptr<BaseEventData> m_DummyData;

    static inline std::vector<EventSystem*> s_EventSystems;

protected:
    // Copies the authored settings only; the copy starts with none of the
    // original's run-time state.
    EventSystem(const EventSystem& other);
};

}  // namespace Engine
