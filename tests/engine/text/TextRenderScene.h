#pragma once
// A headless scene for drawing text through the renderer: an offscreen GL
// target of any size, the render system in an application's frame, and an
// orthographic camera placed so that one world unit is one pixel with the
// origin at the bottom-left corner of the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/GameObject.h"
#include "support/ScreenCapture.h"

namespace TextTests {

class TextRenderScene {
public:
    TextRenderScene(int width, int height, Engine::Color background) : m_screen(width, height), m_height(height) {
        if (!m_screen.ready()) return;
        Engine::GameObject* go = Engine::GameObject::Create("Camera");
        go->transform()->SetPosition({width / 2.0f, height / 2.0f, -10});
        Engine::Camera* cam = go->AddComponent<Engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(height / 2.0f);
        cam->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(background);
    }

    bool ready() const { return m_screen.ready(); }

    void Add(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material) {
        Engine::GameObject* go = Engine::GameObject::Create("Text");
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    }

    // Runs one frame and reads the screen (top row first).
    Engine::Image Frame() { return m_screen.Frame(); }

    // The pixel at world point (x, y): x from the left, y from the bottom.
    Engine::Rgba8 At(const Engine::Image& img, int x, int y) const { return img.GetPixel(x, m_height - 1 - y); }

private:
    Vitrel::Tests::ScreenCapture m_screen;
    int m_height;
};

}  // namespace TextTests
