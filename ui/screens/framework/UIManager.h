#pragma once
// A manager placeholder of the screen framework: starting it does nothing and
// every other operation is refused. Nothing in the game creates one; the
// game's stack manager is the live one.
#include <memory>
#include <vector>

#include "base/Exceptions.h"
#include "ui/screens/framework/IUIManager.h"

namespace Mirel::UI {

class UIManager final : public IUIManager {
public:
    using IUIManager::Init;
    void Init(std::shared_ptr<Data::IUIData> data, Engine::Transform* root) override;
    void Start() override {}
    void Push(Data::UIId id, std::shared_ptr<Data::IUIScreenData> data, bool dontShow = false) override;
    Data::UIId Pop() override;
    void Dispose() override;
    Data::UIId GetCurrentUiId() const override;
    UIStackEntry GetCurrentUi() const override;
    void GetCurrentUIStack(std::vector<UIStackEntry>& stack) const override;

    // Closing screens of one class.
    template <typename T>
    void Close() {
        throw Base::NotImplementedException();
    }
};

class UIManagerCreator {
public:
    static std::shared_ptr<IUIManager> Create();
};

}  // namespace Mirel::UI
