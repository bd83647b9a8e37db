// The HUD contract as the world drives it: a HUD binds once, hears of each
// level's start and end (an end may come twice), and unbinds; the base's
// unbinding does nothing, while binding and the level calls are each HUD's own.
#include <gtest/gtest.h>

#include <string>
#include <type_traits>
#include <vector>

#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "gameplay/levels/AHUDMain.h"

namespace {

using Vitrel::UI::AHUDMain;

// A HUD that journals what reaches it and leaves Deinit to the base.
class JournalHUD : public Engine::Cloneable<JournalHUD, AHUDMain> {
public:
    Vitrel::UI::Actions::LevelLabelDisplayAction* LevelLabelDisplay() const override { return nullptr; }
    Vitrel::Gameplay::PowerUpMessageDisplayAction* PowerUpMessageDisplay() const override { return nullptr; }
    void Init(Vitrel::Gameplay::WorldController*, Vitrel::Gameplay::WorldProgressController*, Vitrel::IInputManager*,
              Vitrel::Gameplay::IScoreController*, Vitrel::Gameplay::LivesController*,
              Vitrel::Gameplay::PowerController*, Vitrel::ITimeController*, Vitrel::Gameplay::TargetController*,
              int credits) override {
        calls.push_back("Init(" + std::to_string(credits) + ")");
    }
    void LevelStart(Vitrel::Gameplay::FragmentsController*) override { calls.push_back("LevelStart"); }
    void LevelEnd() override { calls.push_back("LevelEnd"); }

    std::vector<std::string> calls;
};

// Binding, level start and level end must be given; unbinding need not.
struct NoLevelEnd : AHUDMain {
    Vitrel::UI::Actions::LevelLabelDisplayAction* LevelLabelDisplay() const override { return nullptr; }
    Vitrel::Gameplay::PowerUpMessageDisplayAction* PowerUpMessageDisplay() const override { return nullptr; }
    void Init(Vitrel::Gameplay::WorldController*, Vitrel::Gameplay::WorldProgressController*, Vitrel::IInputManager*,
              Vitrel::Gameplay::IScoreController*, Vitrel::Gameplay::LivesController*,
              Vitrel::Gameplay::PowerController*, Vitrel::ITimeController*, Vitrel::Gameplay::TargetController*,
              int) override {}
    void LevelStart(Vitrel::Gameplay::FragmentsController*) override {}
};
static_assert(std::is_abstract_v<AHUDMain>);
static_assert(std::is_abstract_v<NoLevelEnd>);
static_assert(!std::is_abstract_v<JournalHUD>);

TEST(HUDContract, AWorldsCallsReachTheHUDItsTemplateNames) {
    Engine::Application app;
    auto* hud = Engine::GameObject::Create("World")->AddComponent<JournalHUD>();
    AHUDMain& contract = *hud;
    contract.Init(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3);
    contract.LevelStart(nullptr);
    contract.LevelEnd();
    contract.LevelEnd();
    contract.Deinit();
    EXPECT_EQ(hud->calls, (std::vector<std::string>{"Init(3)", "LevelStart", "LevelEnd", "LevelEnd"}));
    EXPECT_EQ(contract.PowerUpMessageDisplay(), nullptr);
}

}  // namespace
