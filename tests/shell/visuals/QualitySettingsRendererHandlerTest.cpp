/*
 * Checks in one test that a handler switches its renderers on from a quality threshold upward,
 * follows the manager's later changes, and stops following once it is disabled.
 */
#include "shell/visuals/QualitySettingsRendererHandler.h"

#include "engine/render/SpriteRenderer.h"
#include "shell/visuals/QualityRig.h"

namespace Vitrel::Test {
namespace {

TEST_F(QualityRig, RenderersShowFromTheirThresholdUp) {
    MakeManager(Tier::Low);
    manager->SetCurrentQualitySetting(Tier::Low);
    Engine::GameObject* object = Engine::GameObject::Create("Decor");
    auto* a = object->AddComponent<Engine::SpriteRenderer>();
    auto* b = Engine::GameObject::Create("More")->AddComponent<Engine::SpriteRenderer>();
    // With the object inactive, the handler's list is filled before activation, so the two checks
    // below see what activation alone does at Low.
    object->SetActive(false);
    auto* handler = object->AddComponent<QualitySettingsRendererHandler>();
    handler->m_renderers = {a, b, nullptr};  // a missing renderer is skipped
    object->SetActive(true);
    EXPECT_FALSE(a->enabled());
    EXPECT_FALSE(b->enabled());

    const struct {
        Tier tier;
        bool shown;
    } steps[] = {{Tier::Medium, true}, {Tier::Low, false}, {Tier::High, true}};
    for (const auto& s : steps) {
        manager->SetQuality(s.tier, false);
        EXPECT_EQ(a->enabled(), s.shown) << static_cast<int>(s.tier);
        EXPECT_EQ(b->enabled(), s.shown) << static_cast<int>(s.tier);
    }

    handler->m_disableIfLowerThanQualitySetting = Tier::High;
    manager->SetQuality(Tier::Medium, false);
    EXPECT_FALSE(a->enabled());
    // The renderers are hidden at this point, so a handler that still listened would show them at
    // High.
    handler->SetEnabled(false);  // unsubscribed
    manager->SetQuality(Tier::High, false);
    EXPECT_FALSE(a->enabled());
}

}  // namespace
}  // namespace Vitrel::Test
