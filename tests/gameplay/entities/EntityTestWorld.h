/*
 * Builds a small world in which entities can be made from fixture templates, stepped and torn down
 * without a real level. EntityWorld's constructor sets up physics, content types, pool and hub in
 * that order, and its destructor undoes the global settings, which would otherwise leak into the
 * next test. Make() loads a template, creates the entity under a common root and records it for
 * teardown, while Steps() moves time on. The entity, behaviour, factory and controller classes
 * record calls or expose hooks, so that tests can observe the real base classes.
 */
#pragma once
// A headless application with the object pool (scope 1 open), the frame hub
// and real physics, the entity fixture templates loaded from content, small
// test entity classes and behaviours, and the engine console captured.
#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/pool/ObjectPoolManager.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsContent.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/RenderContent.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Time.h"
#include "gameplay/entities/EntitiesContentTypes.h"
#include "gameplay/entities/EntityBehaviour.h"
#include "gameplay/entities/EntityBehavioursFactory.h"
#include "gameplay/entities/GameEntity.h"
#include "gameplay/entities/GameEntityController.h"
#include "shell/audio/AudioContentTypes.h"
#include "shell/frame/FrameEventsProvider.h"

namespace EntityTest {

using namespace Vitrel::Gameplay;
using Engine::Vector2;
using Engine::Vector3;

// Used both as the fixed physics step and as the frame length, so one frame brings one fixed
// step's worth of time.
inline constexpr double kStep = 0.02;

// A plain entity of the test; Kind lets pair tests tell classes apart.
class TestEntity : public GameEntity {
public:
    TestEntity(GameEntityMono* entityTemplate, Vector3 position, Engine::Transform* parent, Vector3 rotation = {},
               Vector3 scale = Vector3(1, 1, 1))
        : GameEntity(entityTemplate, position, parent, rotation, scale) {}
    int levelCompleteCalls = 0;
    std::function<void()> onLevelComplete;
    void ShowLevelComplete() override {
        // The count is raised before the callback runs, so a callback that reads it sees its own
        // call included.
        ++levelCompleteCalls;
        if (onLevelComplete) onLevelComplete();
    }
};

// Adds no members; it differs from TestBat only in its type.
class TestBall final : public TestEntity {
public:
    using TestEntity::TestEntity;
};

class TestBat final : public TestEntity {
public:
    using TestEntity::TestEntity;
};

// A damageable entity whose hit points the test sets.
class TestBrick final : public TestEntity, public IDamageable {
public:
    TestBrick(GameEntityMono* entityTemplate, Vector3 position, Engine::Transform* parent, float initialHp)
        : TestEntity(entityTemplate, position, parent), m_initialHp(initialHp), m_currentHp(initialHp) {}

    // The value is stored before the event is raised, so a handler that asks CurrentHp() gets the
    // new one. Nothing is clamped or compared: setting 5 twice raises the event twice, and
    // negative values pass through.
    void SetHp(float hp) {
        m_currentHp = hp;
        HPChanged.Invoke(this, hp);
    }

    float InitialHp() const override { return m_initialHp; }
    float CurrentHp() const override { return m_currentHp; }
    float DamageModifierBall() const override { return 1; }
    float DamageModifierShard() const override { return 1; }
    float DamageModifierShardStorm() const override { return 1; }
    float DamageModifierShockwave() const override { return 1; }
    float DamageModifierPaddle() const override { return 1; }
    void AddDamaged(DamagedHandler h) override { Damaged.Add(std::move(h)); }
    void RemoveDamaged(const DamagedHandler& h) override { Damaged.Remove(h); }
    void AddHPChanged(HPChangedHandler h) override { HPChanged.Add(std::move(h)); }
    void RemoveHPChanged(const HPChangedHandler& h) override { HPChanged.Remove(h); }

    // This class never raises the event itself; it is public so that a test can invoke it with a
    // dealer and an amount of its choice.
    Base::Event<IDamageable*, IDamageDealer*, float> Damaged;
    Base::Event<IDamageable*, float> HPChanged;

private:
    float m_initialHp;
    float m_currentHp;
};

// Counts its Destroy calls; `log` receives its tag when destroyed.
class Probe : public EntityBehaviour {
public:
    // Inside the initialiser's parentheses `tag` is the parameter, which hides the member. The log
    // is not owned and must outlive the last Destroy call, which may come as late as the fixture's
    // teardown, after the test body's locals are gone.
    Probe(std::shared_ptr<GameEntity> entity, std::string tag, std::vector<std::string>* log = nullptr)
        : EntityBehaviour(std::move(entity)), tag(std::move(tag)), m_log(log) {}
    // Nothing guards against a repeat: a second call raises the count and logs the tag again,
    // which lets a test detect double destruction. The tag is logged before the base class cleans
    // up.
    void Destroy() override {
        ++destroyCalls;
        if (m_log) m_log->push_back(tag);
        EntityBehaviour::Destroy();
    }
    std::string tag;
    int destroyCalls = 0;

private:
    std::vector<std::string>* m_log;
};

class OtherProbe final : public Probe {
public:
    using Probe::Probe;
};

// Differs from Probe only in allowing several of its kind, so the two can be compared on the same
// entity.
class MultiProbe final : public Probe {
public:
    using Probe::Probe;
    bool IsMultipleAllowed() const override { return true; }
};

// The behaviour factory as entities and behaviours see it: each type builds
// what the test registered for it, attached in order.
class FactoryDouble final : public EntityBehavioursFactory {
public:
    using Builder = std::function<Behaviours(const std::shared_ptr<GameEntity>&, const std::vector<std::any>&)>;
    std::map<EntityBehaviourType, Builder> builders;

    // A type without a registered builder throws std::out_of_range from at(). Builders should only
    // construct, since attaching happens here, in the order of their list. The whole list is
    // returned, whatever the entity does with each behaviour.
    Behaviours AddBehaviour(const std::shared_ptr<GameEntity>& entity, EntityBehaviourType type,
                            const std::vector<std::any>& args) override {
        Behaviours made = builders.at(type)(entity, args);
        for (const auto& b : made) entity->AddBehaviour(b);
        return made;
    }
};

class TestController final : public GameEntityController {
public:
    using GameEntityController::GameEntityController;
    // The entity is parented under the controller's own object and is not in the fixture's
    // teardown list unless the test also passes it to Track().
    std::shared_ptr<TestEntity> Spawn(GameEntityMono* entityTemplate, Vector3 position) {
        return SpawnFinish(GameEntity::Create<TestEntity>(entityTemplate, position, GameEntitiesObject()));
    }
};

class EntityWorld : public ::testing::Test {
public:
    EntityWorld() {
        Engine::PhysicsLayers::ResetToDefaults();
        Engine::Physics2D::ResetSettings();
        // Gravity must be set after the reset, which would otherwise put the default back; without
        // it, bodies move only as the test makes them.
        Engine::Physics2D::SetGravity({0.0f, 0.0f});
        Engine::Time::SetFixedDeltaTime(static_cast<float>(kStep));
        Engine::RegisterPhysicsContent();
        Engine::RegisterRenderContent();
        Vitrel::Audio::RegisterContentTypes();
        RegisterEntitiesContentTypes();
        Engine::ContentPaths::SetRootOverride(FixtureRoot());
        pool = Engine::GameObject::Create("ObjectPool")->AddComponent<Corvane::Core::ObjectPoolManager>();
        pool->PushScope(GameEntity::kPoolScope);
        hub = Engine::GameObject::Create("UpdateProvider")->AddComponent<Vitrel::FrameEventsProvider>();
        entitiesRoot = Engine::GameObject::Create("Entities")->transform();
    }
    ~EntityWorld() override {
        // A level's teardown: every entity ends with a cleanup destruction,
        // which also lets go of its behaviours and joints.
        for (const auto& e : m_made) e->Destroy(false);
        m_made.clear();
        Engine::Resources::UnloadAll();
        Engine::ContentPaths::SetRootOverride({});
        Engine::PhysicsLayers::ResetToDefaults();
        Engine::Physics2D::ResetSettings();
    }

    // With the variable unset the path is relative, so the tests must then be started from the
    // source root.
    static std::filesystem::path FixtureRoot() {
        const char* source = std::getenv("VITREL_SOURCE_DIR");
        return std::filesystem::path(source ? source : ".") / "tests" / "fixtures" / "gameplay";
    }

    // The entity template of a fixture ("Ball", "Rider", "Brick", "TrailBall").
    GameEntityMono* Template(const std::string& name) {
        // Gives null when the template or its root is missing. The shared pointer is kept in
        // m_templates because the returned component is a raw pointer into the template.
        auto t = Engine::Resources::Load<Engine::Template>("Templates/" + name);
        if (!t || !t->root()) return nullptr;
        m_templates.push_back(t);
        return t->root()->GetComponent<GameEntityMono>();
    }

    // Extra arguments follow the parent in the entity's constructor: Make<TestBrick>("Brick",
    // position, 50.0f) gives a brick with 50 initial hit points.
    template <typename T = TestEntity, typename... A>
    std::shared_ptr<T> Make(const std::string& templateName, Vector3 position, A&&... args) {
        return Track(GameEntity::Create<T>(Template(templateName), position, entitiesRoot, std::forward<A>(args)...));
    }

    // Entities the fixture destroys at the end of the test.
    template <typename T>
    std::shared_ptr<T> Track(std::shared_ptr<T> entity) {
        m_made.push_back(entity);
        return entity;
    }

    void Steps(int n) { app.RunFrames(n, kStep); }

    bool Logged(const std::string& text) const { return log.Text().find(text) != std::string::npos; }
    int CountLogged(const std::string& text) const {
        int n = 0;
        // The search resumes one character after each match, so overlapping matches count: "aa" is
        // found twice in "aaa".
        for (size_t at = log.Text().find(text); at != std::string::npos; at = log.Text().find(text, at + 1)) ++n;
        return n;
    }

    // Declared first so that it is destroyed last, after the log capture and the entity and
    // template lists below.
    Engine::Application app;
    Engine::ScopedLogCapture log;
    Corvane::Core::ObjectPoolManager* pool = nullptr;
    Vitrel::FrameEventsProvider* hub = nullptr;
    Engine::Transform* entitiesRoot = nullptr;

private:
    std::vector<std::shared_ptr<Engine::Template>> m_templates;
    std::vector<std::shared_ptr<GameEntity>> m_made;
};

}  // namespace EntityTest
