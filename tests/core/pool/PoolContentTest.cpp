// The pool as authored content: a manager whose generic profile names
// templates by path prewarms them when its template is instantiated.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/Console.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/pool/ObjectPoolPrewarmerProfile.h"
#include "core/pool/PoolContentTypes.h"
#include "engine/content/ContentPaths.h"
#include "engine/content/Resources.h"
#include "engine/content/Template.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Debug.h"
#include "support/TempContentRoot.h"

namespace {

using namespace Corvane::Core;

// Gives each test a temporary content root and collects the console lines. The root is an optional
// so that SetUp can create it after the types are registered and TearDown can drop it at a fixed
// point.
class PoolContent : public ::testing::Test {
protected:
    void SetUp() override {
        // The types must be known before content is loaded, since the JSON refers to them by their
        // "$type" names.
        RegisterPoolContentTypes();
        m_content.emplace("vitrel-pool");
        // The sink captures this fixture, so TearDown has to put the previous one back before the
        // fixture is destroyed.
        m_previous = Console::SetSink([this](ConsoleSeverity, const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        Console::SetSink(std::move(m_previous));
        m_content.reset();
    }
    void Write(const std::string& file, const std::string& text) { m_content->Write(file, text); }

    std::optional<Vitrel::Tests::TempContentRoot> m_content;
    Console::Sink m_previous;
    std::vector<std::string> lines;
};

TEST_F(PoolContent, AnAuthoredManagerPrewarmsItsGenericProfile) {
    Write("Pool/Shard.json", R"({"$type": "Template", "root": {"name": "Shard", "children": [{"name": "Glint"}]}})");
    // The -1 is the generic scope's id, so the instance returned without a scope argument further
    // down goes back to the set it came from.
    Write("Pool/Glyph.json", R"({"$type": "Template", "root": {"name": "Glyph",
        "components": [{"$type": "Corvane.Core.Poolable", "m_poolScopeID": -1}]}})");
    Write("Pool/Generic.json", R"({"$type": "Corvane.Core.ObjectPoolPrewarmerProfile",
        "m_sceneObjectPrewarmData": [{"Prefab": {"$ref": "Pool/Shard"}, "Count": 3}],
        "m_poolablePrewarmData": [{"Prefab": {"$ref": "Pool/Glyph"}, "Count": 2}]})");
    // A rate limit of 0 means no frame budget, so the whole profile is prewarmed while the
    // template is instantiated.
    Write("Pool/Manager.json", R"({"$type": "Template", "root": {"name": "ObjectPool", "components": [
        {"$type": "Corvane.Core.ObjectPoolManager", "m_genericScopePrewarmerProfile": {"$ref": "Pool/Generic"},
         "m_autoPrewarm": true, "m_targetPrewarmRateLimitFPS": 0}]}})");

    // Declared before the capture and the templates, so it is destroyed after them.
    Engine::Application app;
    Engine::ScopedLogCapture engineLog;
    auto managerTemplate = Engine::Resources::Load<Engine::Template>("Pool/Manager");
    auto shard = Engine::Resources::Load<Engine::Template>("Pool/Shard");
    auto glyph = Engine::Resources::Load<Engine::Template>("Pool/Glyph");
    ASSERT_NE(nullptr, managerTemplate);
    ASSERT_NE(nullptr, shard);
    ASSERT_NE(nullptr, glyph);
    // No frame is run in this test; the idle counts checked below must already be reached when
    // this call returns.
    Engine::GameObject* holder = managerTemplate->Instantiate();
    ASSERT_NE(nullptr, holder);
    ObjectPoolManager* pool = holder->GetComponent<ObjectPoolManager>();
    ASSERT_EQ(pool, ObjectPoolManager::Instance());

    const ObjectPoolScope* scope = pool->GetPoolScope(ObjectPoolScope::GenericScopeID);
    // The set for a Poolable is keyed by the component, not by the root object that carries it.
    auto* glyphSource = glyph->root()->GetComponent<Poolable>();
    // The lookup works by object identity: it finds a set only because the path loaded here and
    // the profile's "$ref" yield the same template object.
    ASSERT_NE(nullptr, scope->FindSet(shard->root()));
    ASSERT_NE(nullptr, scope->FindSet(glyphSource));
    EXPECT_EQ(3u, scope->FindSet(shard->root())->IdleCount());
    EXPECT_EQ(2u, scope->FindSet(glyphSource)->IdleCount());

    // A pooled Poolable spawned and returned through the scope its source names.
    Poolable* g = pool->SpawnPoolable(glyphSource, nullptr);
    ASSERT_NE(nullptr, g);
    // Spawning takes one of the two prewarmed instances, and the return below brings the count
    // back to 2.
    EXPECT_EQ(1u, scope->FindSet(glyphSource)->IdleCount());
    pool->DespawnPoolable(g);
    EXPECT_EQ(2u, scope->FindSet(glyphSource)->IdleCount());
    Engine::GameObject* s = pool->SpawnGeneric(shard->root(), nullptr);
    EXPECT_EQ(1u, s->childCount());
    // Every authored member was known and every reference resolved.
    EXPECT_EQ(0, engineLog.Count(Engine::LogType::Warning)) << engineLog.Text();
    EXPECT_EQ(0, engineLog.Count(Engine::LogType::Error)) << engineLog.Text();
    // One line comes from the Poolable entry and one from the scene object entry; the profile
    // names no component sources.
    EXPECT_EQ(2, std::count_if(lines.begin(), lines.end(), [](const std::string& l) {
                  return l.find("Prewarming Complete") != std::string::npos;
              }));
}

}  // namespace
