#pragma once
// The game's screen manager: one current screen over a stack of covered
// ones. Screens are made from the templates the UI data names for their ids,
// under the main UI canvas. A modal screen (popup or overlay) keeps the
// screen below alive and only switches it off; any other screen closes and
// destroys it, and it is made again, on its saved selection, when it comes
// back. Each change of the current screen is appended to the context's
// history.
#include <map>
#include <memory>
#include <vector>

#include "base/Exceptions.h"
#include "engine/runtime/Ref.h"
#include "ui/screens/framework/IUIManager.h"

namespace Vitrel::UI {

class UIContext;

class DummyUIManager final : public Mirel::UI::IUIManager {
public:
    using UIId = Mirel::UI::Data::UIId;
    using ScreenData = std::shared_ptr<Mirel::UI::Data::IUIScreenData>;

    DummyUIManager(IInputProvider* inputProvider, IGameplayProgression* gameplayProgression,
                   ILeaderboardsService* leaderboardsService, std::shared_ptr<Vitrel::Services> services);
    ~DummyUIManager() override;

    using Mirel::UI::IUIManager::Init;
    // A null `data` is logged and kept: the manager works until a screen is needed.
    void Init(std::shared_ptr<Mirel::UI::Data::IUIData> data, Engine::Transform* root) override;
    // Runs the UI data's start action.
    void Start() override;
    // Makes `id` the current screen over the current one. Raises, with
    // nothing changed, when the screen is to be shown and no template serves
    // its id.
    void Push(UIId id, ScreenData data, bool dontShow = false) override;
    // Back to the screen below; the new current id. Raises "No screens top
    // Pop!" on an empty stack, with nothing changed.
    UIId Pop() override;
    // Back until the current id is one of `ids`. Raises "No screens to Pop!",
    // with nothing changed, when no entry on the way has one of them.
    UIId PopTo(UIId id);
    UIId PopTo(const std::vector<UIId>& ids);
    void Dispose() override { throw Base::NotImplementedException(); }
    UIId GetCurrentUiId() const override { return m_current.id; }
    Mirel::UI::UIStackEntry GetCurrentUi() const override { return m_current.Public(); }
    // Appends the bottom entry first and the current screen last.
    void GetCurrentUIStack(std::vector<Mirel::UI::UIStackEntry>& stack) const override;

    // Closing every screen of one class.
    template <typename T>
    void Close() {
        throw Base::NotImplementedException();
    }

    const std::shared_ptr<UI::UIContext>& UIContext() const { return m_context; }
    // The depth of the topmost modal screen: 0, minus one per modal screen
    // object alive.
    float ZPosition() const { return m_zPosition; }

private:
    struct Entry {
        UIId id;
        Engine::Ref<Mirel::UI::UIControllerBase> controller;
        ScreenData data;
        // Its screen object took a depth step (it is modal and alive).
        bool holdsDepth = false;

        bool Exists() const { return id != UIId(0) || controller || data; }
        Mirel::UI::UIStackEntry Public() const { return {id, controller.get(), data}; }
    };

    // The template's controller for `id`; raises when there is none.
    Mirel::UI::UIControllerBase& RequirePrefab(UIId id) const;
    // Makes the entry's screen object.
    void Show(Entry& entry);
    // Closes the entry's screen object, when it has one, and gives back the
    // depth step it took.
    void CloseScreen(Entry& entry);
    // Leaves the current entry: forgets its selection and closes its screen.
    void LeaveCurrent();
    // The entry taken off the stack becomes current: its live screen is
    // switched on again, or it is made now.
    void Reach(Entry entry);
    void RecordHistory();

    std::shared_ptr<Mirel::UI::Data::IUIData> m_data;
    Engine::Transform* m_root = nullptr;
    std::shared_ptr<UI::UIContext> m_context;
    std::vector<Entry> m_screenStack;  // the top is the back
    Entry m_current;
    std::map<const Mirel::UI::Data::IUIScreenData*, int> m_selectedIndexsInMenues;
    float m_zPosition = 0;
};

}  // namespace Vitrel::UI
