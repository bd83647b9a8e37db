/*
 * Gives each pixel test its own offscreen context and a device on top of it, made current for code
 * that asks for the current device.
 */
#pragma once
// A small offscreen GL context and device for pixel tests.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/render/GLContext.h"
#include "engine/render/GLRenderDevice.h"

namespace Engine::Test {

class GLTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        std::string error;
        m_context = GLContext::CreateOffscreen(kSize, kSize, &error);
        // Stops before a null context is dereferenced; gtest then skips the test body.
        ASSERT_TRUE(m_context) << error;
        m_device = std::make_unique<GLRenderDevice>(*m_context);
        IRenderDevice::SetCurrent(m_device.get());
    }
    void TearDown() override {
        // The device was built on the context, so it goes first.
        m_device.reset();
        m_context.reset();
    }

    GLRenderDevice& device() { return *m_device; }

    std::unique_ptr<GLContext> m_context;
    std::unique_ptr<GLRenderDevice> m_device;
};

}  // namespace Engine::Test
