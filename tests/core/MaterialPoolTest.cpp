#include "core/MaterialPool.h"

#include <gtest/gtest.h>

#include "engine/render/BuiltinShaders.h"
#include "engine/render/Material.h"

namespace Corvane::Core {
namespace {

class MaterialPoolTest : public ::testing::Test {
protected:
    void TearDown() override { MaterialPool::Clear(); }
    std::shared_ptr<Engine::Shader> sprite = Engine::Shader::Find(Engine::BuiltinShaders::kSprite);
    std::shared_ptr<Engine::Shader> canvas = Engine::Shader::Find(Engine::BuiltinShaders::kCanvas);
};

TEST_F(MaterialPoolTest, ReleasedMaterialsComeBackPerShaderWithTheirValues) {
    ASSERT_TRUE(sprite && canvas);
    auto a = MaterialPool::Get(sprite);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->shader(), sprite);
    a->SetFloat("_Glow", 3.0f);
    MaterialPool::Release(a);

    auto other = MaterialPool::Get(canvas);
    EXPECT_NE(other, a);
    auto again = MaterialPool::Get(sprite);
    EXPECT_EQ(again, a);
    EXPECT_FLOAT_EQ(again->GetFloat("_Glow"), 3.0f);  // not reset
    EXPECT_NE(MaterialPool::Get(sprite), a);           // the pool is empty again
}

TEST_F(MaterialPoolTest, AMaterialDestroyedWhileIdleIsDroppedForANewOne) {
    auto a = MaterialPool::Get(sprite);
    auto b = MaterialPool::Get(sprite);
    MaterialPool::Release(a);
    MaterialPool::Release(b);
    Engine::Object::DestroyImmediate(b.get());
    Engine::Object::DestroyImmediate(a.get());
    auto fresh = MaterialPool::Get(sprite);
    EXPECT_NE(fresh, a);
    EXPECT_NE(fresh, b);
    EXPECT_FALSE(fresh->IsDestroyed());
    EXPECT_EQ(MaterialPool::IdleCount(sprite), 0u);
}

}  // namespace
}  // namespace Corvane::Core
