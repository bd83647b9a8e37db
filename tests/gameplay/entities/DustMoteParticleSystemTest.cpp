// The dust field: the cells the view covers, the motes' places in them, and
// the refusal of a field that would divide by zero.
#include <gtest/gtest.h>

#include <vector>

#include "base/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/runtime/Transform.h"
#include "gameplay/entities/DustMoteParticleSystem.h"

namespace {

using Engine::Vector3;
using Vitrel::Gameplay::DustMoteParticleSystem;

class DustField : public ::testing::Test {
public:
    DustField() {
        Base::Random::InitState(5);
        // An orthographic view 10 x 10 wide, 10 deep, straddling x = 20:
        // two cells of 20 in x, one in y and z.
        auto* cameraObject = Engine::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Engine::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5.0f);
        camera->SetAspect(1.0f);
        camera->SetNearClipPlane(0.5f);
        camera->transform()->SetPosition(Vector3(20, 10, 1));
        auto* fieldObject = Engine::GameObject::Create("Dust");
        particles = fieldObject->AddComponent<Engine::ParticleSystem>();
        particles->emission().enabled = false;
        field = fieldObject->AddComponent<DustMoteParticleSystem>();
        field->m_particleSystem = particles;
        field->m_camera = camera;
        field->m_particleGrid = 3;
        field->m_cellBound = 20.0f;
        field->m_farDistance = 10.0f;
    }

    std::vector<uint32_t> Seeds() const {
        std::vector<uint32_t> seeds;
        for (const auto& p : particles->GetParticles()) seeds.push_back(p.randomSeed);
        return seeds;
    }

    Engine::Application app;
    Engine::Camera* camera = nullptr;
    Engine::ParticleSystem* particles = nullptr;
    DustMoteParticleSystem* field = nullptr;
};

TEST_F(DustField, TwoCellsHoldTwiceTheCubeOfTheGridAndStayPutWhileTheViewMovesInThem) {
    app.RunFrames(1, 0.02);
    EXPECT_EQ(field->CellCount(), 2);
    ASSERT_EQ(particles->particleCount(), 2 * 27);
    // Every mote lies in its cell's grid place, jittered by at most half a spacing.
    const float spacing = 20.0f / 3.0f;
    const auto& positions = particles->positions();
    for (size_t i = 0; i < positions.size(); ++i) {
        const Vector3 p = positions[i];
        const int cell = static_cast<int>(i) / 27;
        EXPECT_GE(p.x, cell * 20.0f) << i;
        EXPECT_LE(p.x, cell * 20.0f + 20.0f) << i;
        EXPECT_GE(p.y, 0.0f) << i;
        EXPECT_LE(p.y, 20.0f) << i;
        EXPECT_GE(p.z, 0.0f) << i;
        EXPECT_LE(p.z, 20.0f) << i;
    }
    // Local index 13 of a cell is its centre place (1, 1, 1).
    EXPECT_NEAR(positions[13].x, spacing * 1.5f, spacing / 2.0f + 1e-3f);
    const std::vector<Vector3> before(positions.begin(), positions.end());
    const auto seeds = Seeds();

    camera->transform()->SetPosition(Vector3(23, 9, 2));
    app.RunFrames(3, 0.02);
    EXPECT_EQ(field->CellCount(), 2);
    EXPECT_EQ(Seeds(), seeds) << "no re-emission within the same cells";
    const auto& after = particles->positions();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], before[i]) << i;

    camera->transform()->SetPosition(Vector3(50, 10, 1));  // within one cell in x
    app.RunFrames(1, 0.02);
    EXPECT_EQ(field->CellCount(), 1);
    EXPECT_EQ(particles->particleCount(), 27);
}

TEST_F(DustField, AFieldThatWouldDivideByZeroOrHasNoCameraDoesNothing) {
    struct Case {
        int grid;
        float cell;
        bool camera;
    };
    const Case cases[] = {{0, 20.0f, true}, {-2, 20.0f, true}, {3, 0.0f, true}, {3, -5.0f, true}, {3, 20.0f, false}};
    for (const Case& c : cases) {
        field->m_particleGrid = c.grid;
        field->m_cellBound = c.cell;
        field->m_camera = c.camera ? camera : nullptr;
        app.RunFrames(2, 0.02);
        EXPECT_EQ(particles->particleCount(), 0) << c.grid << " " << c.cell << " " << c.camera;
    }
}

}  // namespace
