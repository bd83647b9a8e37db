/*
 * Runs input once per update for the event system at the back of a static list, and keeps the one
 * selected object. Enabling a system appends it to that list and disabling removes it, so the
 * previous one takes over again. Update refreshes the module list, lets the modules update, picks
 * one and has it process. Modules come back through RaycastAll for sorted hits and through the
 * selection calls, which send deselect and select events by way of ExecuteEvents.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/BaseInput.h"
#include "engine/ui/BaseInputModule.h"
#include "engine/ui/BaseRaycaster.h"
#include "engine/ui/ExecuteEvents.h"

namespace Engine {

EventSystem::EventSystem(const EventSystem& other)
    : UIBehaviour(other),
      m_FirstSelected(other.m_FirstSelected),
      m_sendNavigationEvents(other.m_sendNavigationEvents),
      m_DragThreshold(other.m_DragThreshold) {}

BaseInputModule* BaseEventData::currentInputModule() const {
    return m_EventSystem ? m_EventSystem->currentInputModule() : nullptr;
}
GameObject* BaseEventData::selectedObject() const {
    return m_EventSystem ? m_EventSystem->currentSelectedGameObject() : nullptr;
}
void BaseEventData::SetSelectedObject(GameObject* go) {
    if (m_EventSystem) m_EventSystem->SetSelectedGameObject(go, this);
}

namespace {
// A hit remembers its raycaster; one disabled or gone since gives no camera.
const Camera* CameraOf(const BaseRaycaster* module) {
    // The pointer is only compared with the live list before it is used, so a hit that outlives
    // its raycaster is never followed.
    const auto& live = BaseRaycaster::GetRaycasters();
    if (!module || std::find(live.begin(), live.end(), module) == live.end()) return nullptr;
    return module->eventCamera();
}
}  // namespace

namespace {
// The static gives the shared object one fixed address, which is what isNoEventData() compares
// against.
PointerEventData& SharedNoEventData() {
    static PointerEventData none(nullptr);
    return none;
}
}  // namespace

bool BaseEventData::isNoEventData() const { return this == &SharedNoEventData(); }

PointerEventData& NoEventData() {
    PointerEventData& none = SharedNoEventData();
    // Assigned in place, so the address stays the same while values left by an earlier handler are
    // wiped. A reference from a previous call sees this reset as well.
    none = PointerEventData(nullptr);
    return none;
}

const Camera* PointerEventData::enterEventCamera() const { return CameraOf(pointerCurrentRaycast.module); }
const Camera* PointerEventData::pressEventCamera() const { return CameraOf(pointerPressRaycast.module); }

EventSystem* EventSystem::current() { return s_EventSystems.empty() ? nullptr : s_EventSystems.back(); }

void EventSystem::SetCurrent(EventSystem* system) {
    if (!system) return;
    // Taken out first so that the system is listed once; OnDisable and current() then work on a
    // single entry.
    std::erase(s_EventSystems, system);
    s_EventSystems.push_back(system);
}

bool EventSystem::isFocused() const {
    Application* app = Application::Current();
    // With no application object the system counts as focused.
    return !app || app->isFocused();
}

void EventSystem::SetSelectedGameObject(GameObject* selected, BaseEventData* pointer) {
    // Set while the two events below go out. A handler that tries to change the selection from
    // OnDeselect or OnSelect ends here with a logged error instead of recursing.
    if (m_SelectionGuard) {
        Debug::LogError(std::string("Attempting to select ") + (selected ? selected->name() : "nothing") +
                        " while already selecting an object.");
        return;
    }
    // Selecting the object that is already selected sends no events.
    if (selected == m_CurrentSelected.get()) return;
    m_SelectionGuard = true;
    // No data given: the deselect and select go out without event data.
    BaseEventData& data = pointer ? *pointer : NoEventData();
    // During OnDeselect the current selection is still the old object; during OnSelect it is
    // already the new one. Execute catches what handlers throw, so the guard is released
    // afterwards. A null object on either side just gets no event.
    ExecuteEvents::Execute<IDeselectHandler>(m_CurrentSelected.get(), data, ExecuteEvents::deselectHandler);
    m_CurrentSelected = selected;
    ExecuteEvents::Execute<ISelectHandler>(m_CurrentSelected.get(), data, ExecuteEvents::selectHandler);
    m_SelectionGuard = false;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    BaseEventData data(this);
    SetSelectedGameObject(selected, &data);
}

namespace {
// Orders hits so that the one to react comes first. The raycasters' priorities decide before the
// hits' own values, and higher wins except for distance and index, where lower wins. For example,
// sortingOrder 5 comes before 3 within one sorting layer, whatever their distances.
bool Compare(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        if (a.module->sortOrderPriority() != b.module->sortOrderPriority())
            return a.module->sortOrderPriority() > b.module->sortOrderPriority();
        if (a.module->renderOrderPriority() != b.module->renderOrderPriority())
            return a.module->renderOrderPriority() > b.module->renderOrderPriority();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depths are compared only between hits whose raycasters share a root; otherwise the numbers
    // have no common scale and distance decides.
    if (a.depth != b.depth && a.module && b.module && a.module->rootRaycaster() == b.module->rootRaycaster())
        return a.depth > b.depth;
    if (a.distance != b.distance) return a.distance < b.distance;
    return a.index < b.index;
}
}  // namespace

void EventSystem::RaycastAll(PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    // A copy of the list, so a raycaster that is enabled or disabled during a Raycast call does
    // not disturb this loop.
    auto raycasters = BaseRaycaster::GetRaycasters();
    for (BaseRaycaster* r : raycasters)
        if (r && r->IsActive()) r->Raycast(eventData, results);
    std::stable_sort(results.begin(), results.end(), Compare);
}

bool EventSystem::IsPointerOverGameObject(int pointerId) const {
    return m_CurrentInputModule && m_CurrentInputModule->IsPointerOverGameObject(pointerId);
}

void EventSystem::UpdateModules() {
    m_SystemInputModules = GetComponents<BaseInputModule>();
    // Component order is kept, and that order is the priority in Update.
    std::erase_if(m_SystemInputModules, [](BaseInputModule* m) { return !m->IsActive(); });
    // A current module that is no longer listed is forgotten here, so Update can choose another
    // one in the same call.
    if (m_CurrentInputModule &&
        std::find(m_SystemInputModules.begin(), m_SystemInputModules.end(), m_CurrentInputModule) ==
            m_SystemInputModules.end())
        m_CurrentInputModule = nullptr;
}

void EventSystem::ChangeEventModule(BaseInputModule* module) {
    if (m_CurrentInputModule == module) return;
    // The old module is deactivated before the new one is activated, and currentInputModule()
    // still returns the old one during both calls.
    if (m_CurrentInputModule) m_CurrentInputModule->DeactivateModule();
    if (module) module->ActivateModule();
    m_CurrentInputModule = module;
}

void EventSystem::OnEnable() { s_EventSystems.push_back(this); }

void EventSystem::OnDisable() {
    if (m_CurrentInputModule) {
        m_CurrentInputModule->DeactivateModule();
        m_CurrentInputModule = nullptr;
    }
    std::erase(s_EventSystems, this);
}

void EventSystem::Update() {
    // Other enabled systems stay idle until they become the current one.
    if (current() != this) return;
    UpdateModules();
    for (BaseInputModule* m : m_SystemInputModules)
        if (BaseInput* in = m->input()) in->BeginUpdate();
    for (BaseInputModule* m : m_SystemInputModules) m->UpdateModule();

    bool changedModule = false;
    for (BaseInputModule* m : m_SystemInputModules)
        if (m->IsModuleSupported() && m->ShouldActivateModule()) {
            if (m_CurrentInputModule != m) {
                ChangeEventModule(m);
                changedModule = true;
            }
            // The first supported module that wants activation wins, even if it is already
            // current; later ones are not asked.
            break;
        }
    // With no module asking to activate, the first supported one is kept active.
    if (!m_CurrentInputModule)
        for (BaseInputModule* m : m_SystemInputModules)
            if (m->IsModuleSupported()) {
                ChangeEventModule(m);
                changedModule = true;
                break;
            }
    // A module chosen in this update does not process until the next one.
    if (!changedModule && m_CurrentInputModule) m_CurrentInputModule->Process();
    // Input is consumed last, after the modules have had their chance to read it in UpdateModule
    // and Process.
    for (BaseInputModule* m : m_SystemInputModules)
        if (BaseInput* in = m->input()) in->ConsumeFrame();
}

}  // namespace Engine
