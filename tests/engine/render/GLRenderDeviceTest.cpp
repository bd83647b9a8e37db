/*
 * Draws into a small offscreen target through the render device and checks the pixels read back,
 * along with draw counts, compile logs and the number of queued frames. The drawing tests set the
 * viewport and clear first, because the helpers do neither. They then compile one flat-colour
 * program and draw quads given straight in clip space, so no matrices are involved. Device and
 * context are made anew for each test, so handles and counters do not carry over.
 */
#include <gtest/gtest.h>

#include <array>

#include "GLTestContext.h"

namespace Engine::Test {
namespace {

constexpr const char* kVertex = R"(
layout(location = 0) in vec3 a_position;
void main() { gl_Position = vec4(a_position, 1.0); }
)";
// DrawQuad() finds the uniform by the name u_color, so a rename has to be made in both places.
constexpr const char* kFragment = R"(
precision mediump float;
uniform vec4 u_color;
out vec4 fragColor;
void main() { fragColor = u_color; }
)";

// A quad from (x0, y0) to (x1, y1) in clip space.
struct Quad {
    std::array<float, 12> vertices;
    // The corners run from (x0, y0) by way of (x1, y0) and (x1, y1) to (x0, y1); triangles 0-1-2
    // and 2-3-0 share the diagonal.
    std::array<uint16_t, 6> indices{0, 1, 2, 2, 3, 0};
    VertexAttribute position{VertexSlot::Position, 3, 0};
    Quad(float x0, float y0, float x1, float y1)
        : vertices{x0, y0, 0, x1, y0, 0, x1, y1, 0, x0, y1, 0} {}
    // The attribute is passed by the address of a member, so the quad has to outlive the use of
    // the result. In DrawQuad() a temporary quad lives until the whole call has returned.
    MeshUpload upload() const { return {vertices, 3, {&position, 1}, indices, false}; }
};

class GLRenderDeviceTest : public GLTest {
protected:
    GpuHandle Program() {
        std::string log;
        GpuHandle p = device().CreateProgram(kVertex, kFragment, log);
        // A fatal assertion cannot be used in a function that returns a value, so after a failed
        // compile the test goes on with handle 0 and the log in its output.
        EXPECT_NE(p, 0u) << log;
        return p;
    }
    // The state is taken by value, so changing it here leaves the caller's copy alone.
    void DrawQuad(GpuHandle program, const Quad& quad, const float color[4], RenderState state = {}) {
        GpuHandle mesh = device().CreateMesh();
        device().UploadMesh(mesh, quad.upload());
        int loc = -1;
        for (const ProgramUniform& u : device().ProgramUniforms(program))
            if (u.name == "u_color") loc = u.location;
        UniformValue value{loc, UniformType::Vector, 1, color, 0};
        // All quads lie at z 0. With the depth test off, drawing order and the stencil decide what
        // shows.
        state.depthTest = CompareFunction::Disabled;
        device().Draw({program, mesh, 0, 6, Topology::Triangles, state, {&value, 1}});
        // Dropping the mesh after each draw keeps the 4800 quads of the 600-frame test from piling
        // up.
        device().DestroyMesh(mesh);
    }
};

TEST_F(GLRenderDeviceTest, CreatesAnEs3ContextAndReadsBackAClear) {
    EXPECT_NE(device().driverDescription().find("OpenGL ES 3"), std::string::npos) << device().driverDescription();
    device().BeginFrame();
    device().SetViewport(0, 0, kSize, kSize);
    const float red[4] = {1, 0, 0, 1};
    device().Clear(true, red, true, 1, true, 0);
    Image img;
    ASSERT_TRUE(device().ReadPixels(0, 0, kSize, kSize, img));
    EXPECT_EQ(img.GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(img.GetPixel(kSize - 1, kSize - 1), (Rgba8{255, 0, 0, 255}));
}

TEST_F(GLRenderDeviceTest, ReadBackIsTopRowFirst) {
    device().BeginFrame();
    device().SetViewport(0, 0, kSize, kSize);
    const float black[4] = {0, 0, 0, 1}, green[4] = {0, 1, 0, 1};
    device().Clear(true, black, false, 1, false, 0);
    DrawQuad(Program(), Quad(-1, 0, 1, 1), green);  // upper half of clip space
    Image img;
    ASSERT_TRUE(device().ReadPixels(0, 0, kSize, kSize, img));
    // Clip y 0 to 1 is the upper half, rows 0 to 31 of the image. GL itself reads the bottom row
    // first, so without a flip row 5 would be black and row 59 green.
    EXPECT_EQ(img.GetPixel(10, 5), (Rgba8{0, 255, 0, 255}));
    EXPECT_EQ(img.GetPixel(10, kSize - 5), (Rgba8{0, 0, 0, 255}));
    EXPECT_EQ(device().stats().drawCalls, 1);
}

TEST_F(GLRenderDeviceTest, StencilMaskLimitsALaterDraw) {
    RenderTargetDesc desc{kSize, kSize, 24, true};
    GpuHandle target = device().CreateRenderTarget(desc);
    ASSERT_NE(target, 0u);
    device().BindRenderTarget(target);
    device().SetViewport(0, 0, kSize, kSize);
    const float black[4] = {0, 0, 0, 1}, white[4] = {1, 1, 1, 1};
    device().Clear(true, black, true, 1, true, 0);
    GpuHandle program = Program();

    RenderState writeMask;
    // No colour channel is written, so this white quad leaves only its stencil mark.
    writeMask.colorMask = 0;
    writeMask.stencil = {true, 1, 255, 255, CompareFunction::Always, StencilOp::Replace};
    DrawQuad(program, Quad(-1, -1, 0, 1), white, writeMask);  // left half marks the stencil

    RenderState masked;
    // The comparison uses all eight bits and the write mask is 0, so the marks stay as they are.
    // Reference 1 matches on the left, where x 5 turns white, and not at x 59, where the stencil
    // is still 0.
    masked.stencil = {true, 1, 255, 0, CompareFunction::Equal};
    DrawQuad(program, Quad(-1, -1, 1, 1), white, masked);  // full screen, kept where marked

    Image img;
    ASSERT_TRUE(device().ReadPixels(0, 0, kSize, kSize, img));
    EXPECT_EQ(img.GetPixel(5, 30), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(img.GetPixel(kSize - 5, 30), (Rgba8{0, 0, 0, 255}));
    // The target is still bound at this point; destroying it must also bring the binding back to
    // 0.
    device().DestroyRenderTarget(target);
    EXPECT_EQ(device().boundRenderTarget(), 0u);
}

TEST_F(GLRenderDeviceTest, CompileErrorsComeBackAsText) {
    std::string log;
    EXPECT_EQ(device().CreateProgram(kVertex, "this is not glsl", log), 0u);
    // The vertex source is valid, so the log has to name the stage that failed.
    EXPECT_NE(log.find("fragment"), std::string::npos);
}

TEST_F(GLRenderDeviceTest, UnknownHandlesAreIgnored) {
    device().DestroyTexture(12345);
    device().DestroyMesh(999);
    device().UpdateTexture(77, 4, 4, nullptr);
    // An empty draw must be dropped before it is counted, as the zero below demands.
    device().Draw({});
    device().BindRenderTarget(4242);
    EXPECT_EQ(device().boundRenderTarget(), 0u);
    EXPECT_EQ(device().stats().drawCalls, 0);
}

// An offscreen swap does not wait for anything: without a bound, frame
// after frame queued in the driver, each with the memory of its draws.
TEST_F(GLRenderDeviceTest, PresentKeepsAtMostTwoFramesQueued) {
    const GpuHandle program = Program();
    const float colors[2][4] = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    for (int frame = 0; frame < 600; ++frame) {
        device().BeginFrame();
        device().SetViewport(0, 0, kSize, kSize);
        device().Clear(true, colors[frame % 2], true, 1, true, 0);
        // The quads use the colour that the clear did not, so the final pixel shows a draw and not
        // just the clear.
        for (int i = 0; i < 8; ++i) DrawQuad(program, Quad(-1, -1, 1, 1), colors[(frame + 1) % 2]);
        device().Present();
        // A fatal assertion ends the loop at the first frame over the bound.
        ASSERT_LE(device().framesInFlight(), GLRenderDevice::kMaxFramesInFlight) << "frame " << frame;
    }
    // What was presented last is what the target holds.
    Image img;
    ASSERT_TRUE(device().ReadPixels(0, 0, kSize, kSize, img));
    // The last frame is 599: it clears with colors[1], blue, and draws with colors[600 % 2], red.
    EXPECT_EQ(img.GetPixel(kSize / 2, kSize / 2), (Rgba8{255, 0, 0, 255}));
}

}  // namespace
}  // namespace Engine::Test
