/*
 * Keeps one current entry over a stack of covered ones and turns pushes and pops into screen
 * objects. Push covers or closes the current screen and can make the new one through Show; Pop and
 * PopTo leave the current entry, take entries off the back and hand the wanted one to Reach, which
 * wakes or makes its screen. They share a depth counter and a map of saved selections. Needed
 * templates are checked before the stack changes. An entry may lack a controller because it was
 * closed when covered or was pushed unshown.
 */
#include "ui/screens/framework/DummyUIManager.h"

#include <algorithm>
#include <string>

#include "base/Format.h"
#include "core/Log.h"
#include "engine/runtime/ComponentType.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/InstantiateComponent.h"
#include "input/UIContentDataHolder.h"
#include "ui/screens/framework/IUISelectableContentData.h"
#include "ui/screens/framework/IUISelectableController.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/UIContentData.h"
#include "ui/screens/framework/UIContext.h"
#include "ui/screens/framework/UIControllerBase.h"
#include "ui/screens/framework/VitrelUIId.h"

namespace Vitrel::UI {

using Corvane::Core::Log;
using Data::UIIdConverter;
using Mirel::UI::UIControllerBase;
using Mirel::UI::Data::DeactivateMode;
using Mirel::UI::Data::ModalType;

namespace {

std::string NameOf(Mirel::UI::Data::UIId id) { return Data::ToString(UIIdConverter::ToEnum(id)); }

// The class name without its namespaces, as the history keeps it.
std::string ClassName(const UIControllerBase* controller) {
    if (!controller) return {};
    std::string name = Engine::ComponentType::Demangle(typeid(*controller));
    // Keeps what follows the last "::", so "A::B::Name" becomes "Name"; a name without colons is
    // returned whole.
    const size_t colons = name.rfind("::");
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

bool IsModal(const Mirel::UI::Data::IUIScreenData* data) {
    return data && (data->ModalType() == ModalType::Popup || data->ModalType() == ModalType::Overlay);
}

// Records the screen's content for the focus rule (none when it is not
// screen content).
void HoldContent(const DummyUIManager::ScreenData& data) {
    auto content = data ? std::dynamic_pointer_cast<Data::Content::UIContentData>(data->Content()) : nullptr;
    // Set even when the content is null, so the previous screen's content does not stay recorded.
    Input::UIContentDataHolder::GetInstance().SetUiContentData(content);
}

}  // namespace

DummyUIManager::DummyUIManager(IInputProvider* inputProvider, IGameplayProgression* gameplayProgression,
                               ILeaderboardsService* leaderboardsService, std::shared_ptr<Vitrel::Services> services)
    : m_context(std::make_shared<UI::UIContext>(inputProvider, gameplayProgression, leaderboardsService,
                                                std::move(services))) {}

DummyUIManager::~DummyUIManager() = default;

void DummyUIManager::Init(std::shared_ptr<Mirel::UI::Data::IUIData> data, Engine::Transform* root) {
    if (!data) Log::Error(LogID::UI(), "Undefined UIDAta!!!");
    m_data = std::move(data);
    m_root = root;
}

void DummyUIManager::Start() {
    Log::Info(LogID::UI(), "UIManager.Start: the UI data's start action opens the first screen");
    if (!m_data) {
        Log::Error(LogID::UI(), "Undefined UIDAta!!!");
        return;
    }
    m_data->Start();
}

// Throws instead of returning null, so callers can also use it as a plain check and drop the
// result.
UIControllerBase& DummyUIManager::RequirePrefab(UIId id) const {
    UIControllerBase* prefab = m_data ? m_data->GetPrefab(id) : nullptr;
    if (!prefab)
        throw Base::InvalidOperationException(
            Base::Format("Cannot show screen {0}: {1}", NameOf(id),
                         m_data ? "the UI data names no template for it" : "the manager has no UI data"));
    return *prefab;
}

void DummyUIManager::Show(Entry& entry) {
    const ScreenData& data = entry.data;
    UIControllerBase* controller = Engine::InstantiateComponent(RequirePrefab(entry.id), m_root);
    if (!controller) throw Base::InvalidOperationException(Base::Format("Cannot make screen {0}", NameOf(entry.id)));
    // Stored before the set-up steps, so if one of them throws the entry still knows its object
    // and CloseScreen can close it.
    entry.controller = controller;
    Engine::Transform* transform = controller->transform();
    transform->SetLocalPosition(Engine::Vector3());
    transform->SetLocalRotation(Engine::Quaternion::identity());
    if (IsModal(data.get())) {
        // Each live modal screen takes one step along negative z: the first sits at -1, one over
        // it at -2. The flag records the step so that CloseScreen gives it back once.
        m_zPosition -= 1;
        entry.holdsDepth = true;
        transform->SetLocalPosition(Engine::Vector3(0, 0, m_zPosition));
    }

    HoldContent(data);
    std::shared_ptr<Mirel::UI::Data::IUIControllerData> content = data ? data->Content() : nullptr;
    auto selectable = std::dynamic_pointer_cast<Data::Content::IUISelectableContentData>(content);
    // Selections are keyed by the address of the screen data, so the same content under another
    // data object has its own saved index.
    auto saved = m_selectedIndexsInMenues.find(data.get());
    if (selectable && saved != m_selectedIndexsInMenues.end()) {
        // The content's own default comes back even when the screen throws.
        struct Restore {
            Data::Content::IUISelectableContentData& content;
            int index;
            ~Restore() { content.SetDefaultIndex(index); }
        } restore{*selectable, selectable->DefaultIndex()};
        // The saved index is lent to the content for the length of Init: with default 0 and saved
        // 3, Init sees 3 and the content answers 0 again afterwards.
        selectable->SetDefaultIndex(saved->second);
        controller->Init(content);
    } else {
        controller->Init(content);
    }
    controller->SetContext(m_context);
    controller->Activate();
    controller->Show();
}

void DummyUIManager::CloseScreen(Entry& entry) {
    if (UIControllerBase* controller = entry.controller.get()) {
        // Input goes off at once because the object is destroyed only when the callback given to
        // Close runs.
        controller->Deactivate(DeactivateMode::Input);
        // The callback holds a reference and tests it before Destroy, instead of relying on a raw
        // pointer that may have outlived its object.
        Engine::Ref<Engine::GameObject> object(controller->gameObject());
        controller->Close([object] {
            if (object) Engine::Object::Destroy(object.get());
        });
    }
    // Dropped without waiting for the callback; from here a null controller tells Reach that the
    // screen must be made again.
    entry.controller = nullptr;
    if (entry.holdsDepth) m_zPosition += 1;
    entry.holdsDepth = false;
}

// An entry pushed unshown has no controller and adds an empty string, so the history still gains a
// step for it.
void DummyUIManager::RecordHistory() { m_context->History.push_back(ClassName(m_current.controller.get())); }

void DummyUIManager::Push(UIId id, ScreenData data, bool dontShow) {
    Log::Info(LogID::UI(), "_current.id = {0}", NameOf(m_current.id));
    Log::Info(LogID::UI(), "new.id = {0}", NameOf(id));
    const UIId popupDark = UIIdConverter::ToId(Data::VitrelUIId::PopupDarkBackground);
    // A dark background pushed over a current dark background is ignored and leaves no history
    // step.
    if (m_current.id == popupDark && id == popupDark) return;
    // Checked before the current screen is touched, so a missing template
    // leaves the stack as it was.
    if (!dontShow) RequirePrefab(id);

    // Before the first push the current entry has no id, controller or data; it is not stacked, so
    // the first screen has nothing below it.
    if (m_current.Exists()) {
        if (UIControllerBase* covered = m_current.controller.get()) {
            // Read while the controller is still there, since CloseScreen below drops it.
            if (auto* selectable = dynamic_cast<IUISelectableController*>(covered))
                m_selectedIndexsInMenues[m_current.data.get()] = selectable->GetCurrentSelectedIndex();
            if (data && data->IsModal()) {
                // A popup switches off the covered screen's input and view; another modal type
                // switches off input alone and leaves the view on.
                covered->Deactivate(data->ModalType() == ModalType::Popup ? DeactivateMode::Input | DeactivateMode::View
                                                                          : DeactivateMode::Input);
            } else {
                CloseScreen(m_current);
            }
        }
        m_screenStack.push_back(std::move(m_current));
    }
    m_current = Entry{id, nullptr, std::move(data)};
    if (!dontShow) Show(m_current);
    RecordHistory();
}

void DummyUIManager::LeaveCurrent() {
    // The key is an address, so an entry left behind could pass its selection to later screen data
    // created at the same place.
    m_selectedIndexsInMenues.erase(m_current.data.get());
    CloseScreen(m_current);
}

void DummyUIManager::Reach(Entry entry) {
    m_current = std::move(entry);
    if (UIControllerBase* controller = m_current.controller.get()) {
        // Show records the content for a newly made screen; a live one skips Show, so it is
        // recorded here.
        HoldContent(m_current.data);
        controller->Activate();
    } else {
        Show(m_current);
    }
    RecordHistory();
}

DummyUIManager::UIId DummyUIManager::Pop() {
    if (m_screenStack.empty()) throw Base::InvalidOperationException("No screens top Pop!");
    // Checked while the current screen is still open; after LeaveCurrent a missing template would
    // leave no screen to return to.
    if (!m_screenStack.back().controller) RequirePrefab(m_screenStack.back().id);
    LeaveCurrent();
    Entry below = std::move(m_screenStack.back());
    // Taken off the stack before Reach, so code that runs while the screen appears finds the entry
    // as current and not on the stack as well.
    m_screenStack.pop_back();
    Reach(std::move(below));
    return m_current.id;
}

DummyUIManager::UIId DummyUIManager::PopTo(UIId id) { return PopTo(std::vector<UIId>{id}); }

DummyUIManager::UIId DummyUIManager::PopTo(const std::vector<UIId>& ids) {
    auto wanted = [&ids](UIId id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    // Already there: nothing closes and no history step is added.
    if (wanted(m_current.id)) return m_current.id;
    // Found before anything closes: a target that is not on the stack leaves
    // every screen as it was.
    auto target = std::find_if(m_screenStack.rbegin(), m_screenStack.rend(),
                               [&](const Entry& entry) { return wanted(entry.id); });
    if (target == m_screenStack.rend()) throw Base::InvalidOperationException("No screens to Pop!");
    // A target with a live controller needs no template, because Reach only switches it on again.
    if (!target->controller) RequirePrefab(target->id);

    // The search above guarantees an end. With stack [M, A, B], current C and target A, C and B
    // are left in turn and A is reached, adding one history step for the whole move.
    while (true) {
        LeaveCurrent();
        Entry below = std::move(m_screenStack.back());
        m_screenStack.pop_back();
        if (wanted(below.id)) {
            Reach(std::move(below));
            return m_current.id;
        }
        // Made current so that the next round's LeaveCurrent forgets its selection and closes its
        // screen object if it has one.
        m_current = std::move(below);  // passed over: never shown
    }
}

void DummyUIManager::GetCurrentUIStack(std::vector<Mirel::UI::UIStackEntry>& stack) const {
    // The caller's vector is not cleared, and the current entry is added even before the first
    // push.
    for (const Entry& entry : m_screenStack) stack.push_back(entry.Public());
    stack.push_back(m_current.Public());
}

}  // namespace Vitrel::UI
