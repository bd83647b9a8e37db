#pragma once
// The octopus's arena: the boss arena on world 2's boss level, with the
// face, the head and the tentacles' controllers at hand (in the order of the
// level's roots), and watches on the blasts and fragments the fight leaves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/HingeJoint2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/bosses/EntityBehaviourOctopusTenticlesController.h"
#include "gameplay/bosses/EntityBehaviourTenticlesRespawner.h"
#include "engine/content/Template.h"
#include "gameplay/data/GameplayResources.h"
#include "gameplay/entities/BallDefault.h"
#include "gameplay/entities/FragmentsController.h"
#include "gameplay/entities/behaviours/EntityBehaviourSnakeMove.h"
#include "gameplay/entities/behaviours/EntityBehaviourTenticleSetLimits.h"
#include "tests/gameplay/bosses/BossArena.h"

namespace OctopusTest {

using namespace Vitrel::Gameplay;
using namespace Vitrel::Gameplay::Behaviours;
using Vitrel::Audio::AudioEventId;
using T = EntityBehaviourType;
using Engine::Vector3;
using Tentacle = EntityBehaviourOctopusTenticlesController;

constexpr int kWorld = 2;

inline float Distance(Vector3 a, Vector3 b) { return std::hypot(a.x - b.x, a.y - b.y); }

class OctopusArena : public BossArenaTest::BossArena {
public:
    void SetUp() override {
        ASSERT_TRUE(resources);
        ASSERT_TRUE(Build());
    }
    bool Build(bool coop = false) {
        if (!(coop ? BuildStoryBossCoop(kWorld) : BuildStoryBoss(kWorld))) return false;
        face = BrickOfType(BrickType::Node_Octopus_006);
        head = BrickOfType(BrickType::Node_Octopus_005);
        return face && head;
    }

    // The fight started with the ball already in play held still, so that
    // only a test's own hits touch the octopus.
    void StartQuietFight() {
        StartFight();
        for (const auto& ball : Entities().BallsController().SpawnedReadonly()) ball->EnableCollisions(false);
    }

    std::vector<std::shared_ptr<Tentacle>> Tentacles() const {
        std::vector<std::shared_ptr<Tentacle>> found;
        for (const auto& root : BricksOfType(BrickType::Node_Octopus_002))
            if (auto controller = root->GetBehaviour<Tentacle>()) found.push_back(controller);
        return found;
    }
    // The live brick at `index` of a tentacle (0 the root).
    static std::shared_ptr<Brick> Segment(const Tentacle& tentacle, int index) {
        return tentacle.Tenticle()[static_cast<size_t>(index)]->Entity();
    }
    static std::shared_ptr<Brick> Tip(const Tentacle& tentacle) {
        return Segment(tentacle, tentacle.TenticleLenght() - 1);
    }
    // A ball of player one's to deal hits with, parked far from the octopus.
    std::shared_ptr<BallDefault> Dealer() {
        auto ball = std::dynamic_pointer_cast<BallDefault>(BallOf(0, Vector3(50, 40, 0), {0, 0}));
        EXPECT_NE(ball, nullptr);
        return ball;
    }
    // Cuts a tentacle down to `length` bricks: its tips are broken one after
    // another in this frame.
    void CutTo(const Tentacle& tentacle, int length) {
        const std::shared_ptr<BallDefault> ball = Dealer();
        while (tentacle.TenticleLenght() > length) {
            const std::shared_ptr<Brick> tip = Tip(tentacle);
            tip->SetCurrentHp(1);
            ASSERT_TRUE(tip->HitBrick(ball.get()));
        }
        ball->Destroy(false);
    }

    std::shared_ptr<EntityBehaviourSnakeMove> Mover() const { return head->GetBehaviour<EntityBehaviourSnakeMove>(); }
    bool Moving(T next) const {
        const auto mover = Mover();
        return mover && mover->NextBehaviourType() == next;
    }
    int Heard(AudioEventId id) const {
        return static_cast<int>(std::count(sound.events.begin(), sound.events.end(), id));
    }

    // Where the effects of one kind showed up since the watch began: each
    // time one of its instances was made active, or moved while active.
    // Pooled instances carry no name of their kind; each kind's particles
    // have a seed of their own, which the instances keep.
    class EffectWatch {
    public:
        EffectWatch(const GameplayResources& resources, EffectsResourceType type) {
            const auto& templates = resources.ParticlesResources->ResourceDictionary;
            const auto found = templates.find(type);
            EXPECT_NE(found, templates.end()) << static_cast<int>(type);
            if (found != templates.end())
                if (auto* system = found->second->root()->GetComponent<Engine::ParticleSystem>())
                    m_seed = system->randomSeed();
            Sample();
            m_seen.clear();
        }
        void Sample() {
            std::vector<std::pair<const Engine::GameObject*, Vector3>> now;
            for (Engine::ParticleSystem* p : Engine::FindObjectsOfType<Engine::ParticleSystem>()) {
                Engine::GameObject* go = p->gameObject();
                if (!go->activeInHierarchy() || go->GetComponent<Engine::ParticleSystem>() != p ||
                    p->randomSeed() != m_seed)
                    continue;
                const Vector3 at = go->transform()->position();
                const bool known = std::any_of(m_active.begin(), m_active.end(), [&](const auto& entry) {
                    return entry.first == go && Distance(entry.second, at) < 0.01f;
                });
                if (!known) m_seen.push_back(at);
                now.emplace_back(go, at);
            }
            m_active = std::move(now);
        }
        const std::vector<Vector3>& Seen() const { return m_seen; }
        bool SeenNear(Vector3 at, float within = 0.5f) const {
            return std::any_of(m_seen.begin(), m_seen.end(), [&](Vector3 p) { return Distance(p, at) < within; });
        }

    private:
        uint32_t m_seed = 0;
        std::vector<std::pair<const Engine::GameObject*, Vector3>> m_active;
        std::vector<Vector3> m_seen;
    };
    EffectWatch Watch(EffectsResourceType type) const { return EffectWatch(*resources, type); }

    // Runs `seconds` of frames, sampling the watches after each.
    void RunWatching(float seconds, std::vector<EffectWatch*> watches) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5);
        for (int i = 0; i < frames; ++i) {
            app.RunFrames(1, kFrame);
            for (EffectWatch* w : watches) w->Sample();
        }
    }

    std::shared_ptr<Brick> face;
    std::shared_ptr<Brick> head;
};

}  // namespace OctopusTest
