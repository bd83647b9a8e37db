#include "ui/screens/actions/UIStackCleaning.h"

#include <algorithm>

#include "base/Exceptions.h"
#include "ui/screens/framework/DummyUIManager.h"

namespace Vitrel::UI::Actions {

using Data::UIIdConverter;
using Mirel::UI::Data::UIId;

Mirel::UI::Data::UIId CleanUIStack(Mirel::UI::IUIManager& manager, const std::vector<Data::VitrelUIId>& targets) {
    std::vector<UIId> ids;
    ids.reserve(targets.size());
    for (Data::VitrelUIId target : targets) ids.push_back(UIIdConverter::ToId(target));
    if (auto* screens = dynamic_cast<DummyUIManager*>(&manager)) return screens->PopTo(ids);

    // Any other manager only pops one screen at a time. The target is looked
    // for first, so a target that is not on the stack does not pop it empty.
    auto wanted = [&ids](UIId id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
    UIId current = manager.GetCurrentUiId();
    if (wanted(current)) return current;
    std::vector<Mirel::UI::UIStackEntry> stack;
    manager.GetCurrentUIStack(stack);
    if (!stack.empty()) stack.pop_back();  // the current screen
    if (std::none_of(stack.begin(), stack.end(), [&](const Mirel::UI::UIStackEntry& e) { return wanted(e.Id); }))
        throw Base::InvalidOperationException("No screens to Pop!");
    while (!wanted(current)) current = manager.Pop();
    return current;
}

}  // namespace Vitrel::UI::Actions
