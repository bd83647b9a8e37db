// The desktop graphics settings on this platform: made with their
// defaults, and every operation reports that it is not implemented.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/Exceptions.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/EventData.h"
#include "engine/ui/RectTransform.h"
#include "ui/menus/graphics/GraphicsResolutionList.h"
#include "ui/menus/graphics/GraphicsResolutionListItem.h"
#include "ui/menus/graphics/PCGraphicsSettings.h"

namespace {

using Vitrel::UI::GraphicsResolutionList;
using Vitrel::UI::GraphicsResolutionListItem;
using Vitrel::UI::PCGraphicsSettings;

// The operations are run from a table so that one that returns normally is reported by name and
// the rest are still tried. An operation that gets a real implementation has to leave this table,
// or the test fails.
TEST(GraphicsSettings, EveryOperationReportsNotImplemented) {
    Engine::Application app;
    // The three components share one object with a RectTransform. Adding them must work without an
    // error, because only their operations are expected to throw.
    auto* go = Engine::GameObject::CreateWith<Engine::RectTransform>("Settings");
    auto* list = go->AddComponent<GraphicsResolutionList>();
    auto* item = go->AddComponent<GraphicsResolutionListItem>();
    auto* screen = go->AddComponent<PCGraphicsSettings>();
    // These values are read before any operation runs, so they come from construction alone.
    EXPECT_FLOAT_EQ(list->m_navigationTweenDuration, 0.25f);
    EXPECT_EQ(list->m_navigationTweenEaseMode, Engine::Ease::InOutSine);
    // An event with a null argument is enough here, as the handlers are expected to throw whatever
    // it holds.
    Engine::PointerEventData pointer(nullptr);
    // The lambdas capture the local pointers and the event by reference. That holds because they
    // are called further down in this same test, while those locals still exist. The casts to void
    // drop results that are never produced.
    const std::vector<std::pair<const char*, std::function<void()>>> operations = {
        {"DoAction", [&] { screen->DoAction("Apply"); }},
        {"SelectedIndex", [&] { (void)list->SelectedIndex(); }},
        {"SetSelectedIndex", [&] { list->SetSelectedIndex(1); }},
        {"SelectedWidget", [&] { (void)list->SelectedWidget(); }},
        {"SubmitAction", [&] { (void)list->SubmitAction(); }},
        {"SelectedWidgetLeaf", [&] { (void)list->SelectedWidgetLeaf(); }},
        {"GetDefaultSelectionIndex", [&] { (void)list->GetDefaultSelectionIndex(); }},
        {"OnInputNavigationUp", [&] { (void)list->OnInputNavigationUp(); }},
        {"OnInputNavigationDown", [&] { (void)list->OnInputNavigationDown(); }},
        {"OnInputNavigationLeft", [&] { (void)list->OnInputNavigationLeft(); }},
        {"OnInputNavigationRight", [&] { (void)list->OnInputNavigationRight(); }},
        {"SetSelectionActive", [&] { list->SetSelectionActive(true); }},
        {"ScrollGridItemCount", [&] { (void)list->ScrollGridItemCount(); }},
        {"ScrollGridPrefab", [&] { (void)list->ScrollGridPrefab(0); }},
        {"UpdateScrollGridObject", [&] { list->UpdateScrollGridObject(item, 0); }},
        {"ScrollGridObjectHidden", [&] { list->ScrollGridObjectHidden(item); }},
        {"OnSelect", [&] { item->OnSelect(pointer); }},
        {"OnDeselect", [&] { item->OnDeselect(pointer); }},
        {"OnPointerDown", [&] { item->OnPointerDown(pointer); }},
    };
    for (const auto& [name, operation] : operations) {
        // The name is attached to failures inside this pass, which would otherwise all point at
        // the same line.
        SCOPED_TRACE(name);
        try {
            operation();
            // Reached only when the operation returned without throwing. The failure is not fatal,
            // so the loop goes on to the next entry.
            ADD_FAILURE() << "no error";
        } catch (const Base::NotImplementedException& e) {
            // The text is checked as well as the type. An exception of another type is not caught
            // here and fails the test.
            EXPECT_STREQ(e.what(), "Not implemented yet");
        }
    }
}

}  // namespace
