#pragma once
// A running application with an 800 x 600 screen-space canvas, and helpers
// for the image graphics' tests: sprites cut from textures made in code,
// graphics on rects anchored at the canvas's lower-left corner, and the mesh
// a graphic fills.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VertexHelper.h"

namespace ImageTest {

using Engine::Rect;
using Engine::Vector2;
using Engine::Vector4;

inline Engine::RectTransform* Rt(Engine::GameObject* go) { return static_cast<Engine::RectTransform*>(go->transform()); }

// A texture of one colour, or of `left` on its left half and `right` on the other.
inline std::shared_ptr<Engine::Texture2D> Texture(int w, int h, Engine::Color left = Engine::Color::white(),
                                                  Engine::Color right = Engine::Color::white()) {
    auto t = Engine::Texture2D::Create(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t->SetPixel(x, y, x < w / 2 ? left : right);
    return t;
}

inline std::shared_ptr<Engine::Sprite> SpriteOf(std::shared_ptr<Engine::Texture> texture, Rect rect,
                                                Vector4 border = {}, float pixelsPerUnit = 100.0f) {
    return Engine::Sprite::Create(std::move(texture), rect, {0.5f, 0.5f}, pixelsPerUnit, border);
}

// Positions and texture coordinates of a filled mesh.
struct Mesh {
    std::vector<Vector2> positions;
    std::vector<Vector2> uvs;
    int quads() const { return static_cast<int>(positions.size()) / 4; }
    float minX() const { return Extreme(0, false); }
    float maxX() const { return Extreme(0, true); }
    float minY() const { return Extreme(1, false); }
    float maxY() const { return Extreme(1, true); }

private:
    float Extreme(int axis, bool max) const {
        float e = max ? -1e30f : 1e30f;
        for (Vector2 p : positions) {
            float v = axis == 0 ? p.x : p.y;
            e = max ? std::max(e, v) : std::min(e, v);
        }
        return e;
    }
};

inline Mesh Populate(Engine::Graphic& graphic) {
    Engine::VertexHelper vh;
    graphic.OnPopulateMesh(vh);
    Mesh mesh;
    for (const auto& v : vh.vertices()) {
        mesh.positions.push_back({v.position.x, v.position.y});
        mesh.uvs.push_back({v.uv0.x, v.uv0.y});
    }
    return mesh;
}

class ImageScene : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Screen::SetNativeFacts(800, 600, 0.0f, {0, 0, 800, 600});
        canvasObject = Engine::GameObject::CreateWith<Engine::RectTransform>("Canvas");
        canvas = canvasObject->AddComponent<Engine::Canvas>();
    }
    void TearDown() override { Engine::Screen::Reset(); }

    // A graphic on a rect at `r` (pivot at its lower-left corner unless given).
    template <typename T>
    T* Make(Rect r, Vector2 pivot = {0, 0}, const std::string& name = "Image") {
        Engine::GameObject* go = Engine::GameObject::CreateWith<Engine::RectTransform>(name, canvasObject->transform());
        Rt(go)->SetAnchorsAndOffsets({0, 0}, {0, 0}, r.position(), r.size(), pivot);
        return go->AddComponent<T>();
    }
    void Frames(int n = 1) { app.RunFrames(n, 1.0 / 60.0); }

    Engine::Application app;
    Engine::GameObject* canvasObject = nullptr;
    Engine::Canvas* canvas = nullptr;
};

}  // namespace ImageTest
