#include "shell/startup/FlashShower.h"

#include <gtest/gtest.h>

#include "app/GameContent.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Vitrel::Test {
namespace {

// The shipped flash: showing fades it in and its end event raises Done;
// hiding fades it out at the authored speed.
TEST(FlashShower, TheShippedFlashShowsAndHidesWithAnEndEventEach) {
    RegisterGameContent();
    Engine::Application app;
    auto* canvas = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas")->AddComponent<Engine::Canvas>();
    auto flash = Engine::Resources::Load<Engine::Template>("UI/Flash/Flash");
    ASSERT_TRUE(flash && flash->root());
    Engine::GameObject* object = flash->Instantiate(canvas->transform());
    auto* shower = object->GetComponent<FlashShower>();
    auto* image = object->GetComponent<Engine::UI::Image>();
    ASSERT_TRUE(shower && image && shower->_animator);
    int done = 0;
    shower->Done.Add(Base::Action([&done] { ++done; }));

    shower->ShowFlash();
    app.RunFrames(30, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(image->color().a, 1.0f);
    EXPECT_EQ(done, 1);

    shower->_speedAnimation = 2.0f;  // the half-second hide in a quarter
    shower->HideFlash();
    app.RunFrames(20, 1.0 / 60.0);
    EXPECT_FLOAT_EQ(image->color().a, 0.0f);
    EXPECT_EQ(done, 2);

    shower->HideObject();
    EXPECT_FALSE(object->activeSelf());
    shower->ShowObject();
    EXPECT_TRUE(object->activeSelf());
}

}  // namespace
}  // namespace Vitrel::Test
