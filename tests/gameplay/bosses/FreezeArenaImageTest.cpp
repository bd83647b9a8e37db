// Draws the Freeze and Steam machines on their boss levels in the first
// phase, each shield swung a quarter turn open so that the boiler behind it
// and its target marker show. Kept as freeze_arena.png and steam_arena.png
// in the test output folder.
#include <gtest/gtest.h>

#include <memory>

#include "engine/runtime/Transform.h"
#include "gameplay/data/EntityTypeNames.h"
#include "support/ScreenCapture.h"
#include "tests/gameplay/bosses/FreezeArena.h"

namespace BossArenaTest {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class FreezeArenaImage : public FreezeArena {
public:
    // The screen exists before the level fits its cameras to it.
    void SetUp() override {
        screen = std::make_unique<Vitrel::Tests::ScreenCapture>(kWidth, kHeight, &app);
        ASSERT_TRUE(screen->ready()) << screen->error();
    }
    void TearDown() override {
        if (world) EndWorld();
        screen.reset();
    }

    std::unique_ptr<Vitrel::Tests::ScreenCapture> screen;
};

TEST_F(FreezeArenaImage, BothMachinesWithTheirShieldsSwungOpen) {
    struct Case {
        int world;
        const char* file;
    };
    for (const Case c : {Case{kFreezeWorld, "freeze_arena.png"}, Case{kSteamWorld, "steam_arena.png"}}) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(BuildMachine(c.world));
        StartRecording();
        ASSERT_TRUE(RunUntilState(S::FirstPhase, 2.0f));
        app.RunFrames(1, kFrame);
        auto controller = shield->GetBehaviour<Shield>();
        Engine::HingeJoint2D* joint = FaceJoint();
        ASSERT_NE(joint, nullptr);
        joint->SetMotor({120.0f, 1.0e9f});
        joint->SetUseMotor(true);
        ASSERT_TRUE(RunUntilWithin([&] { return controller->JointAngleDiff() >= 100.0f; }, 3.0f));
        joint->SetMotor({0.0f, 1.0e9f});
        const Engine::Image image = screen->Frame(2);
        ASSERT_EQ(image.width(), kWidth);
        screen->Save(image, c.file);
        // The shield's flashes replaced its zoom-in on the base layer: they
        // keep it at full size.
        for (const auto& part : {face, shield, weight, boiler}) {
            ASSERT_NE(part->Visual(), nullptr);
            EXPECT_FLOAT_EQ(part->Visual()->localScale().x, 1.0f) << Vitrel::Gameplay::ToString(part->Type());
        }
        EndWorld();
        changes.clear();
    }
}

}  // namespace
}  // namespace BossArenaTest
