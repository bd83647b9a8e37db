/*
 * Gives one alpha to a list of nested canvas groups and reads back each group's own value, then
 * the value inherited through the nesting.
 */
#include "ui/menus/widgets/UIExtensions.h"

#include <gtest/gtest.h>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::CanvasGroup;
using Engine::GameObject;

TEST(UIExtensions, SetsTheAlphaOfEveryGroupAndSkipsEmptySlots) {
    Engine::Application app;
    auto* outer = GameObject::CreateWith<Engine::RectTransform>("Outer")->AddComponent<CanvasGroup>();
    auto* inner = GameObject::CreateWith<Engine::RectTransform>("Inner", outer->transform())->AddComponent<CanvasGroup>();
    // The null stands between the two groups, so the inner one gets its alpha only if the call
    // carries on past an empty slot.
    CanvasGroup* const groups[] = {outer, nullptr, inner};
    Vitrel::UI::UIExtensions::SetCanvasGroupsAlpha(groups, 0.5f);
    EXPECT_EQ(outer->alpha(), 0.5f);
    EXPECT_EQ(inner->alpha(), 0.5f);
    // Groups nest: what is drawn under the inner one fades with both.
    EXPECT_FLOAT_EQ(CanvasGroup::InheritedAlpha(inner->transform()), 0.25f);
    GameObject::Destroy(outer->gameObject());
}

}  // namespace
