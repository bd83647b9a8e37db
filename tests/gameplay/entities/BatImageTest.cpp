// Draws the bat at the start, the middle and the end of the bottom pit,
// headless, in three bands of one picture, checks where the paddle shows
// and keeps the image as bat_along_pit.png in the test's working folder.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Image.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/PitController.h"
#include "gameplay/entities/PlayWorld.h"
#include "gameplay/entities/WallController.h"
#include "support/ScreenCapture.h"

namespace BrickTest {
namespace {

constexpr int kWidth = 800;
constexpr int kBand = 160;
constexpr float kPixelsPerUnit = 4;
constexpr float kCentreY = -40;  // the bottom of the playfield

// The gameplay camera over one band of the bottom of the field.
void MakeCamera() {
    Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform()->SetPosition({0, kCentreY, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(kBand / 2.0f / kPixelsPerUnit);
    camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
    camera->SetBackgroundColor({0.03f, 0.03f, 0.08f, 1});
}

TEST_F(PlayWorld, TheBatAtTheStartMiddleAndEndOfTheBottomPit) {
    Vitrel::Tests::ScreenCapture screen(kWidth, kBand, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    PitController pits(entities->WallsPitsResources, hub, entitiesRoot);
    WallController walls(entities->WallsPitsResources, hub, entitiesRoot);
    Engine::Image picture(kWidth, kBand * 3);
    // The clip runs from +x to -x, the screen's left to right under the
    // gameplay camera, which looks at the field from behind.
    const float ends[3] = {80, 0, -80};
    {
        MakeCamera();

        walls.SpawnWall(WallType::Node_Wall_001, Vector3(), Vector3(1, 1, 1));
        pits.SpawnPit(BatEntry());
        auto bat = Bats().SpawnBat(BatEntry());
        Seconds(3.0);  // arrived and risen out of the pit
        const float times[3] = {0.0f, 0.5f, 1.0f};
        for (int band = 0; band < 3; ++band) {
            bat->PlayAnimMovement(times[band]);
            Steps(3);
            EXPECT_NEAR(bat->WorldPosition().x, ends[band], 1e-3f) << "t = " << times[band];
            const Engine::Image shot = screen.Read();
            ASSERT_EQ(shot.width(), kWidth);
            for (int y = 0; y < kBand; ++y)
                for (int x = 0; x < kWidth; ++x) picture.SetPixel(x, band * kBand + y, shot.GetPixel(x, y));
        }
    }
    pits.Destroy();
    walls.Destroy();
    // In each band the pale paddle sits where the bat is, and nowhere it is not.
    auto at = [&](int band, float x, float y) {
        return picture.GetPixel(static_cast<int>(kWidth / 2 + x * kPixelsPerUnit),
                                band * kBand + static_cast<int>(kBand / 2 - 1 - (y - kCentreY) * kPixelsPerUnit));
    };
    for (int band = 0; band < 3; ++band)
        for (int other = 0; other < 3; ++other) {
            const auto p = at(band, ends[other], -46);
            const bool pale = p.r > 180 && p.g > 180 && p.b > 180;
            EXPECT_EQ(pale, band == other) << "band " << band << ", x " << ends[other];
        }

    EXPECT_FALSE(Vitrel::Tests::ScreenCapture::Save(picture, "bat_along_pit.png").empty());
}

// The levels that put the bat on a side pit: a bonus level (one bat on
// Node_Pit_002) and a co-op level (two bats on Node_Pit_006, in their
// players' colours), one band each of side_pits.png. The side pits of the
// shipped levels lie along the bottom of the field like the bottom pit; the
// bat lies along its pit, faces the field and moves along the pit.
TEST_F(PlayWorld, BatsLieAlongTheSidePitsOfABonusAndACoOpLevel) {
    Vitrel::Tests::ScreenCapture screen(kWidth, kBand, &app);
    ASSERT_TRUE(screen.ready()) << screen.error();
    WallController walls(entities->WallsPitsResources, hub, entitiesRoot);
    Engine::Image picture(kWidth, kBand * 2);
    struct Band {
        GameMode mode;
        PitType pit;
        std::vector<float> times;  // along the pit, one a bat
    };
    const Band bands[2] = {{GameMode::Bonus, PitType::Node_Pit_002, {0.5f}},
                           {GameMode::EndlessCoop, PitType::Node_Pit_006, {0.25f, 0.75f}}};
    std::vector<std::vector<float>> xs(2);
    {
        MakeCamera();
        walls.SpawnWall(WallType::Node_Wall_001, Vector3(), Vector3(1, 1, 1));
        for (int band = 0; band < 2; ++band) {
            const Band& b = bands[band];
            progress.world._gameMode = b.mode;
            PitController pits(entities->WallsPitsResources, hub, entitiesRoot);
            pits.SpawnPit(BatEntry(0, b.pit));
            std::vector<std::shared_ptr<Bat>> bats;
            for (size_t i = 0; i < b.times.size(); ++i) bats.push_back(Bats().SpawnBat(BatEntry(static_cast<int>(i), b.pit)));
            Seconds(3.0);  // arrived and risen out of the pit
            for (size_t i = 0; i < bats.size(); ++i) bats[i]->PlayAnimMovement(b.times[i]);
            Steps(3);
            for (const auto& bat : bats) {
                // Along the pit at the bottom of the field, facing up into it.
                EXPECT_NEAR(bat->WorldPosition().y, -46.0f, 0.5f);
                EXPECT_GT(bat->FacingDirection().y, 0.99f);
                xs[band].push_back(bat->WorldPosition().x);
            }
            const Engine::Image shot = screen.Read();
            ASSERT_EQ(shot.width(), kWidth);
            for (int y = 0; y < kBand; ++y)
                for (int x = 0; x < kWidth; ++x) picture.SetPixel(x, band * kBand + y, shot.GetPixel(x, y));
            bats_->Destroy();
            bats_.reset();
            pits.Destroy();
        }
    }
    walls.Destroy();
    auto at = [&](int band, float x, float y) {
        return picture.GetPixel(static_cast<int>(kWidth / 2 + x * kPixelsPerUnit),
                                band * kBand + static_cast<int>(kBand / 2 - 1 - (y - kCentreY) * kPixelsPerUnit));
    };
    auto lit = [](Engine::Rgba8 p) { return p.r + p.g + p.b > 300; };
    // Each paddle is a bar along the pit: lit 6 units to either side of its
    // middle, dark 4 units above and below it.
    for (int band = 0; band < 2; ++band)
        for (float x : xs[band]) {
            EXPECT_TRUE(lit(at(band, x - 6, -46)) && lit(at(band, x + 6, -46))) << "band " << band << ", x " << x;
            EXPECT_FALSE(lit(at(band, x, -42)) || lit(at(band, x, -50))) << "band " << band << ", x " << x;
        }
    // The co-op players' paddles in two colours, a quarter of the pit apart.
    ASSERT_EQ(xs[1].size(), 2u);
    EXPECT_GT(std::fabs(xs[1][0] - xs[1][1]), 60.0f);
    const Engine::Rgba8 one = at(1, xs[1][0], -46), two = at(1, xs[1][1], -46);
    EXPECT_GT(std::abs(one.r - two.r) + std::abs(one.g - two.g) + std::abs(one.b - two.b), 60);

    EXPECT_FALSE(Vitrel::Tests::ScreenCapture::Save(picture, "side_pits.png").empty());
}

}  // namespace
}  // namespace BrickTest
