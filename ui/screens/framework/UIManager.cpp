/*
 * Refuses each operation defined here by throwing, without looking at its arguments.
 */
#include "ui/screens/framework/UIManager.h"

namespace Mirel::UI {

void UIManager::Init(std::shared_ptr<Data::IUIData>, Engine::Transform*) { throw Base::NotImplementedException(); }
void UIManager::Push(Data::UIId, std::shared_ptr<Data::IUIScreenData>, bool) { throw Base::NotImplementedException(); }
Data::UIId UIManager::Pop() { throw Base::NotImplementedException(); }
void UIManager::Dispose() { throw Base::NotImplementedException(); }
// The queries throw as well, so no caller can mistake a default id or an empty stack for a real
// answer.
Data::UIId UIManager::GetCurrentUiId() const { throw Base::NotImplementedException(); }
UIStackEntry UIManager::GetCurrentUi() const { throw Base::NotImplementedException(); }
void UIManager::GetCurrentUIStack(std::vector<UIStackEntry>&) const { throw Base::NotImplementedException(); }

// Creation itself succeeds; the exception comes with the first refused call.
std::shared_ptr<IUIManager> UIManagerCreator::Create() { return std::make_shared<UIManager>(); }

}  // namespace Mirel::UI
