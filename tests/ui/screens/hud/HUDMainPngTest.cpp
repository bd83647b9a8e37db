// A picture of the world-space HUD slid on at 16:9: each panel a coloured
// plate at its place, its digit counter's shown digits as light bars.
#include <gtest/gtest.h>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/GameObject.h"
#include "tests/support/ScreenCapture.h"
#include "ui/screens/hud/HUDMain.h"

namespace Vitrel::UI::Test {
namespace {

// The mesh is built on the first call and shared by every plate afterwards. Its sides are 1 long
// and centred on the origin, so an object's local scale is directly the plate's width and height.
std::shared_ptr<Engine::Mesh> UnitQuad() {
    static std::shared_ptr<Engine::Mesh> quad = [] {
        auto mesh = Engine::Mesh::Create();
        const Engine::Vector3 v[] = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        mesh->SetVertices(v);
        // Two triangles share the diagonal from corner 0 to corner 2 and together cover the
        // square.
        const int triangles[] = {0, 1, 2, 2, 3, 0};
        mesh->SetTriangles(triangles, 0);
        return mesh;
    }();
    return quad;
}

Engine::MeshRenderer* Plate(Engine::GameObject* on, Engine::Color colour, Engine::Vector3 scale, Engine::Vector3 at = {}) {
    on->transform()->SetLocalScale(scale);
    on->transform()->SetLocalPosition(at);
    on->AddComponent<Engine::MeshFilter>()->SetSharedMesh(UnitQuad());
    auto* renderer = on->AddComponent<Engine::MeshRenderer>();
    // Every plate gets a material of its own, so setting one colour does not tint the others.
    auto material = Engine::Material::Create(Engine::BuiltinShaders::kUnlitColor);
    material->SetColor(colour);
    renderer->SetSharedMaterial(material);
    return renderer;
}

// A panel: its content plate, and a counter of `digits` bars in front of it.
template <typename P>
P* MakePanel(Engine::GameObject* root, const char* name, Engine::Color colour, int digits, PointCounterMesh** counter) {
    // The tree is panel, then Content, then the plate and the optional counter. Content must stay
    // the panel's first child, because the test below reaches it with GetChild(0).
    Engine::GameObject* panel = Engine::GameObject::Create(name, root->transform());
    Engine::GameObject* content = Engine::GameObject::Create("Content", panel->transform());
    Plate(Engine::GameObject::Create("Plate", content->transform()), colour, {0.36f, 0.1f, 1});
    if (counter) {
        Engine::GameObject* holder = Engine::GameObject::Create("Counter", content->transform());
        // The camera stands at negative z, so this small step towards it puts the bars in front of
        // the plate.
        holder->transform()->SetLocalPosition({0, 0, -0.01f});
        // The holder is inactive while the counter is filled in, so the counter wakes with its
        // material and all its digit bars already set.
        holder->SetActive(false);
        auto* c = holder->AddComponent<PointCounterMesh>();
        c->m_letterMaterial = Engine::Material::Create(Engine::BuiltinShaders::kUnlitColor);
        c->m_letterMaterial->SetColor(Engine::Color(0.95f, 0.95f, 0.85f, 1));
        // The first bar stands at x 0.15 and each next one 0.035 further left. With eight digits
        // the last is at 0.15 - 0.245 = -0.095, still inside a plate that reaches 0.18 to either
        // side.
        for (int i = 0; i < digits; ++i)  // least significant on the right
            c->m_letterImages.push_back(Plate(Engine::GameObject::Create("Digit", holder->transform()), {1, 1, 1, 1},
                                              {0.02f, 0.06f, 1}, {0.15f - 0.035f * static_cast<float>(i), 0, 0}));
        holder->SetActive(true);
        *counter = c;
    }
    return panel->AddComponent<P>();
}

// The panels are built and wired by hand first, then the HUD is bound, scaled and started, and the
// values are set last, just before the frame is taken.
TEST(HUDMainPicture, SlidOnAtSixteenByNine) {
    Tests::ScreenCapture screen(320, 180);
    ASSERT_TRUE(screen.ready()) << screen.error();
    Engine::GameObject* root = Engine::GameObject::Create("HUDMain");
    auto* hud = root->AddComponent<HUDMain>();
    Engine::GameObject* cameraObject = Engine::GameObject::Create("HUDCamera", root->transform());
    cameraObject->transform()->SetLocalPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Engine::Camera>();
    camera->SetOrthographic(true);
    // The orthographic size is half the view's height, so the camera sees 0.9 units upwards and,
    // at 320 by 180, 1.6 across. A plate 0.36 wide takes a little under a quarter of the picture's
    // width.
    camera->SetOrthographicSize(0.45f);
    camera->SetBackgroundColor(Engine::Color(0.08f, 0.09f, 0.14f, 1));
    hud->m_camera = camera;

    PointCounterMesh *score = nullptr, *multiplier = nullptr, *lives = nullptr, *combo = nullptr;
    hud->m_hudScore = MakePanel<HUDScore>(root, "Score", {0.2f, 0.45f, 0.85f, 1}, 8, &score);
    // MakePanel hands the counter back through its pointer because each panel type keeps it under
    // a different field name, so every panel is wired separately.
    hud->m_hudScore->m_scoreCounter = score;
    hud->m_hudModifier = MakePanel<HUDModifier>(root, "Multiplier", {0.85f, 0.55f, 0.15f, 1}, 2, &multiplier);
    hud->m_hudModifier->m_scoreCounter = multiplier;
    hud->m_hudLives = MakePanel<HUDLives>(root, "Lives", {0.25f, 0.7f, 0.3f, 1}, 2, &lives);
    hud->m_hudLives->m_livesCounter = lives;
    hud->m_hudExtraScore = MakePanel<HUDExtraScore>(root, "Combo", {0.6f, 0.25f, 0.7f, 1}, 4, &combo);
    hud->m_hudExtraScore->m_extraScoreCounter = combo;
    // With a null counter pointer no counter object is made at all, and the digit count of 0 is
    // not read.
    hud->m_hudBossBar = MakePanel<HUDBossBar>(root, "BossBar", {0.8f, 0.15f, 0.15f, 1}, 0, nullptr);
    hud->m_hudPowerBar = MakePanel<HUDPowerBar>(root, "PowerBar", {0.9f, 0.85f, 0.2f, 1}, 0, nullptr);
    hud->m_hudPowerBar2 = MakePanel<HUDPowerBar>(root, "PowerBar2", {0.2f, 0.8f, 0.8f, 1}, 0, nullptr);
    PointCounterMesh *targetScore = nullptr, *countdown = nullptr;
    hud->m_hudTarget = MakePanel<HUDTarget>(root, "Target", {0.75f, 0.75f, 0.8f, 1}, 8, &targetScore);
    // The target's score component sits on the Content object, not on the panel, and it is this
    // component that holds the counter.
    Engine::GameObject* targetHalf = hud->m_hudTarget->transform()->GetChild(0)->gameObject();
    hud->m_hudTarget->m_hudTargetScore = targetHalf->AddComponent<HUDTargetScore>();
    hud->m_hudTarget->m_hudTargetScore->m_counter = targetScore;
    hud->m_hudTimeAttackTimer = MakePanel<HUDTimeAttackTimer>(root, "TimeAttackTimer", {0.9f, 0.4f, 0.6f, 1}, 6, &countdown);
    hud->m_hudTimeAttackTimer->m_counter = countdown;
    hud->m_hudPowerupTimer = MakePanel<HUDPowerupTimer>(root, "PowerupTimer", {0.45f, 0.3f, 0.2f, 1}, 0, nullptr);
    // The combo sits a little under the score and the lives under the power
    // bar, as their authored content does; the boss bar shows on boss levels only.
    hud->m_hudExtraScore->transform()->GetChild(0)->SetLocalPosition({0, -0.12f, 0});
    // The offset goes on Content, so the panel's own position is not changed here.
    hud->m_hudLives->transform()->GetChild(0)->SetLocalPosition({0, -0.12f, 0});

    hud->Init(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, 3);
    hud->HUDScale(ScreenRatio::Type::ratio16_9);
    hud->LevelStart(nullptr);
    // Hidden after LevelStart, so nothing in that call can bring the plate back. Only Content is
    // switched off and the panel object stays active.
    hud->m_hudBossBar->transform()->GetChild(0)->gameObject()->SetActive(false);
    // Seven digits go into eight bars here, and one digit into two bars for the multiplier and the
    // lives, so the picture also shows how a counter treats bars it does not need.
    score->SetValue(1234567, false);
    multiplier->SetValue(4, false);
    lives->SetValue(3, false);
    hud->m_hudExtraScore->OnComboScoreAdded(0, 850);
    hud->m_hudTarget->m_hudTargetScore->SetValueAndName(2500000, "RIVAL", false);
    countdown->Set(13250);

    Engine::Image shot = screen.Frame(30);
    const std::string path = Tests::ScreenCapture::Save(shot, "firstgen_hud_16_9.png");
    // The test asks only that the picture was saved; how it looks is for a person to judge.
    EXPECT_FALSE(path.empty());
    // The camera and all the panels were created under this root, so destroying it removes the
    // whole scene before another test runs.
    Engine::Object::DestroyImmediate(root);
}

}  // namespace
}  // namespace Vitrel::UI::Test
