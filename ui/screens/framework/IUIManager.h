#pragma once
// The screen stack as screens and actions use it. It extends the start-up
// sequence's view of the manager, so the start-up's `Services` hold this same
// object; the start-up hands the UI data over its start-up face, which must
// be the screen data root.
#include <memory>
#include <vector>

#include "shell/startup/ServiceContracts.h"
#include "ui/screens/framework/IUIData.h"
#include "ui/screens/framework/IUIScreenData.h"
#include "ui/screens/framework/UIId.h"

namespace Mirel::UI {

class UIControllerBase;

// One entry of the stack. The controller is null for an entry that waits
// without a screen object, and for the empty entry before the first screen.
struct UIStackEntry {
    Data::UIId Id;
    UIControllerBase* Controller = nullptr;
    std::shared_ptr<Data::IUIScreenData> ScreenData;
};

class IUIManager : public ::Vitrel::IUIManager {
public:
    // Screens are instantiated under `root`.
    virtual void Init(std::shared_ptr<Data::IUIData> data, Engine::Transform* root) = 0;
    // Start() (the authored start action) comes from the start-up face.
    virtual void Push(Data::UIId id, std::shared_ptr<Data::IUIScreenData> data, bool dontShow = false) = 0;
    // The id of the new current entry.
    virtual Data::UIId Pop() = 0;
    virtual void Dispose() = 0;
    virtual Data::UIId GetCurrentUiId() const = 0;
    virtual UIStackEntry GetCurrentUi() const = 0;
    // Appends the stack to `stack`, bottom entry first, current screen last.
    virtual void GetCurrentUIStack(std::vector<UIStackEntry>& stack) const = 0;

    // The start-up's call: takes the screen data root; anything else is a
    // wiring error.
    void Init(std::shared_ptr<::Vitrel::IUIData> data, Engine::Transform* root) final;
};

}  // namespace Mirel::UI
