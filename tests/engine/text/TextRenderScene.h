#pragma once
// A headless scene for drawing text through the renderer: an offscreen GL
// target of any size, the render system in an application's frame, and an
// orthographic camera placed so that one world unit is one pixel with the
// origin at the bottom-left corner of the screen.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/GameObject.h"

namespace TextTests {

class TextRenderScene {
public:
    TextRenderScene(int width, int height, Engine::Color background) : m_width(width), m_height(height) {
        std::string error;
        m_context = Engine::GLContext::CreateOffscreen(width, height, &error);
        if (!m_context) {
            ADD_FAILURE() << error;
            return;
        }
        m_device = std::make_unique<Engine::GLRenderDevice>(*m_context);
        Engine::Screen::Reset();
        Engine::Screen::SetNativeFacts(width, height, 160.0f, {});
        m_app = std::make_unique<Engine::Application>();
        m_system = std::make_unique<Engine::RenderSystem>(*m_device);
        m_system->Attach(*m_app);

        Engine::GameObject* go = Engine::GameObject::Create("Camera");
        go->transform()->SetPosition({width / 2.0f, height / 2.0f, -10});
        Engine::Camera* cam = go->AddComponent<Engine::Camera>();
        cam->SetOrthographic(true);
        cam->SetOrthographicSize(height / 2.0f);
        cam->SetClearFlags(Engine::CameraClearFlags::SolidColor);
        cam->SetBackgroundColor(background);
    }

    ~TextRenderScene() {
        m_system.reset();
        m_app.reset();
        m_device.reset();
        m_context.reset();
        Engine::Screen::Reset();
    }

    bool ready() const { return m_system != nullptr; }

    void Add(std::shared_ptr<Engine::Mesh> mesh, std::shared_ptr<Engine::Material> material) {
        Engine::GameObject* go = Engine::GameObject::Create("Text");
        go->AddComponent<Engine::MeshFilter>()->SetSharedMesh(std::move(mesh));
        go->AddComponent<Engine::MeshRenderer>()->SetSharedMaterial(std::move(material));
    }

    // Runs one frame and reads the screen (top row first).
    Engine::Image Frame() {
        m_app->RunFrames(1, 1.0 / 60.0);
        return m_system->ReadScreen();
    }

    // The pixel at world point (x, y): x from the left, y from the bottom.
    Engine::Rgba8 At(const Engine::Image& img, int x, int y) const { return img.GetPixel(x, m_height - 1 - y); }

private:
    int m_width;
    int m_height;
    std::unique_ptr<Engine::GLContext> m_context;
    std::unique_ptr<Engine::GLRenderDevice> m_device;
    std::unique_ptr<Engine::Application> m_app;
    std::unique_ptr<Engine::RenderSystem> m_system;
};

}  // namespace TextTests
