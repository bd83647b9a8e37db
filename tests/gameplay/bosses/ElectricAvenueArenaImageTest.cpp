// Draws Electric Avenue's arena mid-fight: two plugs knocked out and hanging
// loose on their cables, the other two in their sockets, and the body's beam
// burning down at the bat. Kept as electric_avenue_arena.png in the test
// output folder.
#include <gtest/gtest.h>

#include <memory>

#include "support/ScreenCapture.h"
#include "tests/gameplay/bosses/ElectricAvenueArena.h"

namespace ElectricAvenueTest {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

class ElectricAvenueArenaImage : public ElectricAvenueFight {
public:
    // The screen exists before the level fits its cameras to it.
    void SetUp() override {
        screen = std::make_unique<Vitrel::Tests::ScreenCapture>(kWidth, kHeight, &app);
        ASSERT_TRUE(screen->ready()) << screen->error();
        ElectricAvenueFight::SetUp();
    }
    void TearDown() override {
        if (world) EndWorld();
        screen.reset();
    }

    std::unique_ptr<Vitrel::Tests::ScreenCapture> screen;
};

TEST_F(ElectricAvenueArenaImage, TwoPlugsOutAndTheBeamBurning) {
    KnockOut(1);
    KnockOut(3);
    const auto spawner = Body()->GetBehaviour<EntityBehaviourElectricAvenueFireBeam>();
    ASSERT_NE(spawner, nullptr);
    ASSERT_TRUE(RunUntil([&] { return spawner->IsShooting(); }, 900));
    const auto beam = spawner->Weapon()->GetBehaviour<EntityBehaviourBeamWeapon>();
    ASSERT_TRUE(RunUntil([&] { return beam->State() == BeamWeaponState::Loop; }, 120));
    const Engine::Image image = screen->Frame(20);
    ASSERT_EQ(image.width(), kWidth);
    screen->Save(image, "electric_avenue_arena.png");
    EXPECT_EQ(Counter()->PlugsIn(), 2);
}

}  // namespace
}  // namespace ElectricAvenueTest
