#pragma once
// Plain values shared by the render device and the objects above it. Nothing
// here knows the graphics API: handles are opaque numbers the device hands
// out, and states are the device-neutral form of fixed-function settings.
#include <cstdint>
#include <span>
#include <string>

namespace Engine {

// A device object (texture, render target, program, mesh). 0 means none.
using GpuHandle = uint32_t;

enum class FilterMode : int32_t { Point = 0, Bilinear = 1, Trilinear = 2 };
enum class TextureWrapMode : int32_t { Repeat = 0, Clamp = 1, Mirror = 2 };

// The standard depth and stencil comparison functions, numbered as
// materials store them ("_ZTest", "_StencilComp"). Disabled means the test
// is off.
enum class CompareFunction : int32_t {
    Disabled = 0,
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8,
};

enum class StencilOp : int32_t {
    Keep = 0,
    Zero = 1,
    Replace = 2,
    IncrementSaturate = 3,
    DecrementSaturate = 4,
    Invert = 5,
    IncrementWrap = 6,
    DecrementWrap = 7,
};

enum class BlendFactor : int32_t {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

enum class CullMode : int32_t { Off = 0, Front = 1, Back = 2 };

// Colour channels written: bits R 8, G 4, B 2, A 1 (15 = all).
enum class ColorWriteMask : int32_t { None = 0, Alpha = 1, Blue = 2, Green = 4, Red = 8, All = 15 };

struct StencilState {
    bool enabled = false;
    int reference = 0;
    int readMask = 255;
    int writeMask = 255;
    CompareFunction compare = CompareFunction::Always;
    StencilOp pass = StencilOp::Keep;
    StencilOp fail = StencilOp::Keep;
    StencilOp depthFail = StencilOp::Keep;
    bool operator==(const StencilState&) const = default;
};

struct RenderState {
    bool blend = false;
    BlendFactor srcColor = BlendFactor::One;
    BlendFactor dstColor = BlendFactor::Zero;
    BlendFactor srcAlpha = BlendFactor::One;
    BlendFactor dstAlpha = BlendFactor::Zero;
    CompareFunction depthTest = CompareFunction::LessEqual;
    bool depthWrite = true;
    CullMode cull = CullMode::Off;
    int colorMask = static_cast<int>(ColorWriteMask::All);
    StencilState stencil;
    bool operator==(const RenderState&) const = default;

    static RenderState Opaque() { return {}; }
    static RenderState AlphaBlended() {
        RenderState s;
        s.blend = true;
        s.srcColor = BlendFactor::SrcAlpha;
        s.dstColor = BlendFactor::OneMinusSrcAlpha;
        s.srcAlpha = BlendFactor::One;
        s.dstAlpha = BlendFactor::OneMinusSrcAlpha;
        s.depthWrite = false;
        return s;
    }
    static RenderState Additive() {
        RenderState s = AlphaBlended();
        s.dstColor = BlendFactor::One;
        s.dstAlpha = BlendFactor::One;
        return s;
    }
};

// Fixed attribute slots: every shader declares its inputs at these locations.
enum class VertexSlot : int32_t {
    Position = 0,
    Normal = 1,
    Tangent = 2,
    Color = 3,
    TexCoord0 = 4,
    TexCoord1 = 5,
    TexCoord2 = 6,
    TexCoord3 = 7,
};
inline constexpr int kVertexSlotCount = 8;

struct VertexAttribute {
    VertexSlot slot = VertexSlot::Position;
    int components = 3;  // floats
    int offset = 0;      // bytes into the vertex
};

// One upload of a whole mesh: interleaved float vertices and 16-bit indices.
struct MeshUpload {
    std::span<const float> vertices;
    int strideFloats = 0;
    std::span<const VertexAttribute> attributes;
    std::span<const uint16_t> indices;
    bool dynamic = false;
};

enum class Topology : int32_t { Triangles = 0, Lines = 1, LineStrip = 2, Points = 3 };

enum class UniformType : int32_t { Float, Int, Vector, Matrix, Texture };

// A uniform as the linked program declares it (arrays have count > 1).
struct ProgramUniform {
    std::string name;
    UniformType type = UniformType::Float;
    int count = 1;
    int location = -1;
};

// A value for one uniform in a draw. `data` points at count floats (Float),
// 4 * count (Vector), 16 * count (Matrix) or count ints (Int); a Texture
// binding carries the texture handle in `texture`.
struct UniformValue {
    int location = -1;
    UniformType type = UniformType::Float;
    int count = 1;
    const void* data = nullptr;
    GpuHandle texture = 0;
};

struct DrawCommand {
    GpuHandle program = 0;
    GpuHandle mesh = 0;
    int firstIndex = 0;
    int indexCount = 0;
    Topology topology = Topology::Triangles;
    RenderState state;
    std::span<const UniformValue> uniforms;
};

struct TextureDesc {
    int width = 0;
    int height = 0;
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
    bool mipmaps = false;
};

struct RenderTargetDesc {
    int width = 0;
    int height = 0;
    int depthBits = 0;  // 0, 16 or 24
    bool stencil = false;  // an 8-bit stencil buffer (with 24-bit depth)
    FilterMode filter = FilterMode::Bilinear;
    TextureWrapMode wrap = TextureWrapMode::Clamp;
};

// Counters of the frame the device is drawing (reset by BeginFrame).
struct DeviceStats {
    int drawCalls = 0;
    int triangles = 0;
    int clears = 0;
    int targetSwitches = 0;
};

}  // namespace Engine
