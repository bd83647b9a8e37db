// The flash action around the scene's one flash overlay: the actions
// before and after the flash, and whether the overlay is put away before
// the after actions run.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "shell/startup/FlashShower.h"
#include "ui/screens/actions/FlashScreenAction.h"

namespace Vitrel::UI::Test {
namespace {

// Runs a check when it is run.
class Probe final : public Actions::AbstractUIAction {
public:
    // Takes a callback so that a test can look at the overlay at the very moment the flash action
    // runs its list.
    explicit Probe(std::function<void()> check) : m_check(std::move(check)) {}
    bool Do(const std::shared_ptr<Data::IUIItemData>&) override {
        m_check();
        return true;
    }

private:
    std::function<void()> m_check;
};

TEST(FlashScreenAction, TheOverlayShowsForTheFlashAndGoesBeforeTheAfterActionsUnlessKept) {
    Engine::Application app;
    // Both settings run through the same steps, and just the last expected entry differs.
    for (bool hide : {true, false}) {
        SCOPED_TRACE(hide ? "hidden after" : "kept");
        Engine::GameObject* overlay = Engine::GameObject::Create("Flash");
        auto* flash = overlay->AddComponent<FlashShower>();
        // The overlay starts inactive, so "before: shown" proves that the action switched it on,
        // and did so ahead of its before actions.
        overlay->SetActive(false);
        std::vector<std::string> seen;
        auto action = std::make_shared<Actions::FlashScreenAction>();
        action->_hideObject = hide;
        action->BeforeFlashActions = {std::make_shared<Probe>(
            [&] { seen.push_back(overlay->activeSelf() ? "before: shown" : "before: hidden"); })};
        action->AfterFlashActions = {std::make_shared<Probe>(
            [&] { seen.push_back(overlay->activeSelf() ? "after: shown" : "after: hidden"); })};
        EXPECT_TRUE(action->Do(nullptr));
        // Do has returned, yet no after action has run: those wait for the animation to end.
        EXPECT_EQ(seen, (std::vector<std::string>{"before: shown"}));
        // Called by hand in place of the animation's own end, which keeps the test free of frames
        // and timing.
        flash->OnEndAnimation();
        EXPECT_EQ(seen, (std::vector<std::string>{"before: shown", hide ? "after: hidden" : "after: shown"}));
        // The action must have let go of the overlay after the first end, or its after actions
        // would run again here.
        flash->OnEndAnimation();
        EXPECT_EQ(seen.size(), 2u) << "one flash, one after run";
        // Destroyed at once, so the next round finds its own new overlay and not this one.
        Engine::Object::DestroyImmediate(overlay);
    }
}

TEST(FlashScreenAction, WithoutAnOverlayTheAfterActionsStillRun) {
    Engine::Application app;
    int after = 0;
    auto action = std::make_shared<Actions::FlashScreenAction>();
    action->AfterFlashActions = {std::make_shared<Probe>([&] { ++after; })};
    EXPECT_TRUE(action->Do(nullptr));
    // No frames run and no animation ends here, so the after actions must have run inside Do
    // itself.
    EXPECT_EQ(after, 1);
}

}  // namespace
}  // namespace Vitrel::UI::Test
