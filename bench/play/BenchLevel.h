#pragma once
// The play tests' fixture level outside a test run, for the benchmarks of
// this folder: it loads the content from the source tree, builds and starts
// the level and plays it until the bricks are in and the bat is up, and
// brings the balls in play back to a count between timed runs.
#include <memory>

#include "engine/content/ContentPaths.h"
#include "engine/physics/Rigidbody2D.h"
#include "gameplay/entities/behaviours/PlayLevelWorld.h"

namespace BenchPlay {

using namespace Vitrel::Gameplay;
using Engine::Vector3;

class BenchLevel final : public BrickTest::PlayLevelWorld {
public:
    void TestBody() override {}

    // The started level, or null when the content did not load.
    static std::unique_ptr<BenchLevel> Started() {
        Engine::ContentPaths::SetRootOverride(VITREL_CONTENT_SOURCE);
        auto world = std::make_unique<BenchLevel>();
        if (!world->factory) return nullptr;
        world->BuildLevel();
        world->StartLevel();
        world->Seconds(3.0);  // bricks in, bat up
        return world;
    }
    ~BenchLevel() override { Engine::ContentPaths::SetRootOverride({}); }

    // Balls lost in the pit are replaced along a line below the bricks,
    // flying up and alternately left and right.
    void TopUpBalls(int count) {
        for (int i = Level().BallsController().SpawnedCount(); i < count; ++i) {
            const float x = -60.0f + 15.0f * static_cast<float>(i);
            auto ball = factory->CreateEntity(LevelBallData(Vector3(x, -20, 0), Vector3(), Vector3(1, 1, 1),
                                                            BallType::Node_Ball_001, PitType::Node_Pit_001, 0));
            if (ball && ball->Rigidbody2D()) ball->Rigidbody2D()->SetVelocity({i % 2 ? 20.0f : -20.0f, 32.0f});
        }
    }
};

}  // namespace BenchPlay
