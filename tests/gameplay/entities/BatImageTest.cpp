// Draws the bat at the start, the middle and the end of the bottom pit,
// headless, in three bands of one picture, checks where the paddle shows
// and keeps the image as bat_along_pit.png in the test's working folder.
#include <gtest/gtest.h>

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
        Engine::GameObject* cameraObject = Engine::GameObject::Create("Main Camera");
        cameraObject->SetTag("MainCamera");
        cameraObject->transform()->SetPosition({0, kCentreY, -10});
        auto* camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(kBand / 2.0f / kPixelsPerUnit);
        camera->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        camera->SetBackgroundColor({0.03f, 0.03f, 0.08f, 1});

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

}  // namespace
}  // namespace BrickTest
