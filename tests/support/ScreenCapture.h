#pragma once
// An offscreen GL screen of a given size, drawn by a render system in an
// application's frame, for tests that look at what they draw: the picture
// is read back after frames run and kept as a PNG in the test program's
// build folder (never the source tree), to open and look at.
//
//   Vitrel::Tests::ScreenCapture screen(320, 180);
//   ASSERT_TRUE(screen.ready()) << screen.error();
//   ... build the scene under screen.app() ...
//   Engine::Image shot = screen.Frame();
//   screen.Save(shot, "main_menu.png");
//
// A test whose fixture already owns the application passes it in; the
// capture then only joins that application's frame.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"
#include "engine/render/Image.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "engine/runtime/Application.h"

namespace Vitrel::Tests {

class ScreenCapture {
public:
    ScreenCapture(int width, int height, Engine::Application* app = nullptr) : m_width(width), m_height(height) {
        m_context = Engine::GLContext::CreateOffscreen(width, height, &m_error);
        if (!m_context) {
            ADD_FAILURE() << "no offscreen GL screen: " << m_error;
            return;
        }
        m_device = std::make_unique<Engine::GLRenderDevice>(*m_context);
        Engine::Screen::Reset();
        Engine::Screen::SetNativeFacts(width, height, 160.0f, {0, 0, static_cast<float>(width),
                                                               static_cast<float>(height)});
        if (!app) {
            m_ownApp = std::make_unique<Engine::Application>();
            app = m_ownApp.get();
        }
        m_app = app;
        m_render = std::make_unique<Engine::RenderSystem>(*m_device);
        m_render->Attach(*m_app);
    }
    ~ScreenCapture() {
        if (m_render) m_render->Detach();
        m_render.reset();
        m_ownApp.reset();
        m_device.reset();
        m_context.reset();
        Engine::Screen::Reset();
    }
    ScreenCapture(const ScreenCapture&) = delete;
    ScreenCapture& operator=(const ScreenCapture&) = delete;

    bool ready() const { return m_render != nullptr; }
    const std::string& error() const { return m_error; }
    int width() const { return m_width; }
    int height() const { return m_height; }
    Engine::Application& app() const { return *m_app; }
    Engine::RenderSystem& render() const { return *m_render; }
    Engine::GLRenderDevice& device() const { return *m_device; }

    // What the screen shows now.
    Engine::Image Read() const { return m_render->ReadScreen(); }
    // Runs `frames` frames of `dt` seconds and reads the screen.
    Engine::Image Frame(int frames = 1, double dt = 1.0 / 60.0) const {
        m_app->RunFrames(frames, dt);
        return Read();
    }

    // Writes `image` as `fileName` into the test program's build folder and
    // answers its path (empty, with a test failure, when it cannot be written).
    static std::string Save(const Engine::Image& image, std::string_view fileName) {
        const std::string path = (OutputFolder() / std::string(fileName)).string();
        std::string error;
        if (!image.SavePNG(path, &error)) {
            ADD_FAILURE() << "cannot write " << path << ": " << error;
            return {};
        }
        std::printf("picture: %s\n", path.c_str());
        return path;
    }

    // Set for every test program (vitrel_test), so a program run by hand
    // writes there too.
    static std::filesystem::path OutputFolder() { return VITREL_TEST_OUTPUT_DIR; }

private:
    int m_width;
    int m_height;
    std::string m_error;
    std::unique_ptr<Engine::GLContext> m_context;
    std::unique_ptr<Engine::GLRenderDevice> m_device;
    std::unique_ptr<Engine::Application> m_ownApp;
    Engine::Application* m_app = nullptr;
    std::unique_ptr<Engine::RenderSystem> m_render;
};

}  // namespace Vitrel::Tests
