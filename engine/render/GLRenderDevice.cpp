/*
 * Implements the render device on OpenGL ES 3.0, handing out integer handles and keeping the GL
 * objects behind them in one table per kind. Creating calls fill the tables, Draw looks its
 * program, mesh and textures up in them, and unknown or stale handles are ignored or treated as 0.
 * Impl also remembers the bound target, the program in use, the viewport and the last applied
 * state, so GL calls made elsewhere on this context can leave those copies stale. A frame runs
 * from BeginFrame, which resets the statistics, through target, viewport, clear and draw calls to
 * Present, which limits how many frames the driver may queue.
 */
#include "engine/render/GLRenderDevice.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "base/Assert.h"
#include "engine/render/GLContext.h"

namespace Engine {
namespace {

// Disabled and Always both give GL_ALWAYS. For depth, ApplyState switches the test off before
// getting here with Disabled; for stencil, a Disabled compare therefore passes every fragment.
GLenum ToGL(CompareFunction f) {
    switch (f) {
        case CompareFunction::Never: return GL_NEVER;
        case CompareFunction::Less: return GL_LESS;
        case CompareFunction::Equal: return GL_EQUAL;
        case CompareFunction::LessEqual: return GL_LEQUAL;
        case CompareFunction::Greater: return GL_GREATER;
        case CompareFunction::NotEqual: return GL_NOTEQUAL;
        case CompareFunction::GreaterEqual: return GL_GEQUAL;
        case CompareFunction::Disabled:
        case CompareFunction::Always: break;
    }
    return GL_ALWAYS;
}

GLenum ToGL(StencilOp op) {
    switch (op) {
        case StencilOp::Keep: return GL_KEEP;
        case StencilOp::Zero: return GL_ZERO;
        case StencilOp::Replace: return GL_REPLACE;
        case StencilOp::IncrementSaturate: return GL_INCR;
        case StencilOp::DecrementSaturate: return GL_DECR;
        case StencilOp::Invert: return GL_INVERT;
        case StencilOp::IncrementWrap: return GL_INCR_WRAP;
        case StencilOp::DecrementWrap: return GL_DECR_WRAP;
    }
    return GL_KEEP;
}

// A value outside the enumerators falls through to GL_ONE, just as the other conversions here end
// in a default of their own.
GLenum ToGL(BlendFactor f) {
    switch (f) {
        case BlendFactor::Zero: return GL_ZERO;
        case BlendFactor::One: return GL_ONE;
        case BlendFactor::DstColor: return GL_DST_COLOR;
        case BlendFactor::SrcColor: return GL_SRC_COLOR;
        case BlendFactor::OneMinusDstColor: return GL_ONE_MINUS_DST_COLOR;
        case BlendFactor::SrcAlpha: return GL_SRC_ALPHA;
        case BlendFactor::OneMinusSrcColor: return GL_ONE_MINUS_SRC_COLOR;
        case BlendFactor::DstAlpha: return GL_DST_ALPHA;
        case BlendFactor::OneMinusDstAlpha: return GL_ONE_MINUS_DST_ALPHA;
        case BlendFactor::SrcAlphaSaturate: return GL_SRC_ALPHA_SATURATE;
        case BlendFactor::OneMinusSrcAlpha: return GL_ONE_MINUS_SRC_ALPHA;
    }
    return GL_ONE;
}

GLenum ToGL(Topology t) {
    switch (t) {
        case Topology::Lines: return GL_LINES;
        case Topology::LineStrip: return GL_LINE_STRIP;
        case Topology::Points: return GL_POINTS;
        case Topology::Triangles: break;
    }
    return GL_TRIANGLES;
}

GLint ToGL(TextureWrapMode w) {
    switch (w) {
        case TextureWrapMode::Repeat: return GL_REPEAT;
        case TextureWrapMode::Mirror: return GL_MIRRORED_REPEAT;
        case TextureWrapMode::Clamp: break;
    }
    return GL_CLAMP_TO_EDGE;
}

// Leaves the texture bound to GL_TEXTURE_2D on the active unit, and CreateTexture relies on that
// for its upload. Magnification has no mip variants in GL, so mipmaps change the minification
// filter alone: trilinear for any filter but Point.
void ApplySampling(GLuint tex, FilterMode filter, TextureWrapMode wrap, bool mipmaps) {
    glBindTexture(GL_TEXTURE_2D, tex);
    GLint mag = filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    GLint min = mag;
    if (mipmaps) min = filter == FilterMode::Point ? GL_NEAREST_MIPMAP_NEAREST : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, ToGL(wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, ToGL(wrap));
}

// Images arrive top row first; GL rows start at the bottom (v = 0).
std::vector<uint8_t> FlipRows(const uint8_t* rgba, int width, int height) {
    // Four bytes per pixel with no padding between rows. For a 2x2 image a row is 8 bytes, and
    // source row 0 lands at offset (2 - 1 - 0) * 8 = 8, the last row of the output.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> out(row * height);
    for (int y = 0; y < height; ++y) std::memcpy(&out[(height - 1 - y) * row], rgba + y * row, row);
    return out;
}

// The size is kept so that UpdateTexture can tell a rewrite from a reallocation, and the mipmaps
// flag so that later uploads and sampling changes treat the mip chain as at creation. A texture
// with ownedByTarget set is a render target's colour buffer, which DestroyTexture refuses to
// delete.
struct TextureGL {
    GLuint id = 0;
    int width = 0;
    int height = 0;
    bool mipmaps = false;
    bool ownedByTarget = false;
};

// The colour buffer is a handle into the texture table, so it can be sampled like any other
// texture. A depth of 0 means that the target has no depth or stencil buffer.
struct TargetGL {
    GLuint fbo = 0;
    GLuint depth = 0;
    GpuHandle color = 0;
    int width = 0;
    int height = 0;
};

struct ProgramGL {
    GLuint id = 0;
    std::vector<ProgramUniform> uniforms;
    // Keeps the exact GL type because UniformType is coarser: Vector covers vec2, vec3 and vec4,
    // and Draw needs a different upload call for each.
    std::unordered_map<int, GLenum> glTypes;  // by location
};

// The byte counts are the sizes of the buffers' current GL storage, not of the data last written,
// which may be smaller after a dynamic upload.
struct MeshGL {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    size_t vboBytes = 0;
    size_t iboBytes = 0;
};

}  // namespace

struct GLRenderDevice::Impl {
    // Held by reference and used again in the device's destructor, so the context must outlive the
    // device.
    GLContext& context;
    // One counter serves all four tables, so a handle is never shared between kinds, and 0 stays
    // free to mean none or failure. A first render target takes 1 for its colour texture and 2 for
    // itself.
    GpuHandle next = 1;
    std::unordered_map<GpuHandle, TextureGL> textures;
    std::unordered_map<GpuHandle, TargetGL> targets;
    std::unordered_map<GpuHandle, ProgramGL> programs;
    std::unordered_map<GpuHandle, MeshGL> meshes;
    GpuHandle boundTarget = 0;
    GLuint currentProgram = 0;
    RenderState state;
    // False until the first ApplyState and again after a Clear, which changes write masks behind
    // the cache. While it is false, the contents of state are not trusted.
    bool stateKnown = false;
    std::vector<float> scratch;
    int viewport[4] = {0, 0, 0, 0};
    // One fence per presented frame the driver has not yet been seen to finish.
    std::deque<GLsync> frameFences;

    explicit Impl(GLContext& c) : context(c) {}

    // Returns at once when the wanted state equals the cached one, so a run of draws that share a
    // state makes no GL calls here.
    void ApplyState(const RenderState& s) {
        if (stateKnown && s == state) return;
        const bool all = !stateKnown;
        if (all || s.blend != state.blend) (s.blend ? glEnable : glDisable)(GL_BLEND);
        if (s.blend && (all || s.srcColor != state.srcColor || s.dstColor != state.dstColor ||
                        s.srcAlpha != state.srcAlpha || s.dstAlpha != state.dstAlpha))
            glBlendFuncSeparate(ToGL(s.srcColor), ToGL(s.dstColor), ToGL(s.srcAlpha), ToGL(s.dstAlpha));
        if (all || s.depthTest != state.depthTest) {
            if (s.depthTest == CompareFunction::Disabled) {
                glDisable(GL_DEPTH_TEST);
            } else {
                glEnable(GL_DEPTH_TEST);
                glDepthFunc(ToGL(s.depthTest));
            }
        }
        if (all || s.depthWrite != state.depthWrite) glDepthMask(s.depthWrite ? GL_TRUE : GL_FALSE);
        if (all || s.cull != state.cull) {
            if (s.cull == CullMode::Off) {
                glDisable(GL_CULL_FACE);
            } else {
                glEnable(GL_CULL_FACE);
                glCullFace(s.cull == CullMode::Front ? GL_FRONT : GL_BACK);
            }
        }
        // The mask holds red in bit 8, green in 4, blue in 2 and alpha in 1: 15 writes all
        // channels, 14 leaves alpha untouched.
        if (all || s.colorMask != state.colorMask)
            glColorMask((s.colorMask & 8) != 0, (s.colorMask & 4) != 0, (s.colorMask & 2) != 0, (s.colorMask & 1) != 0);
        // Stencil settings are compared and sent as one block, so a change of the reference value
        // alone resends the function, the operations and the write mask too.
        if (all || !(s.stencil == state.stencil)) {
            const StencilState& st = s.stencil;
            if (!st.enabled) {
                glDisable(GL_STENCIL_TEST);
            } else {
                glEnable(GL_STENCIL_TEST);
                glStencilFunc(ToGL(st.compare), st.reference, static_cast<GLuint>(st.readMask));
                glStencilOp(ToGL(st.fail), ToGL(st.depthFail), ToGL(st.pass));
                glStencilMask(static_cast<GLuint>(st.writeMask));
            }
        }
        state = s;
        stateKnown = true;
    }

    // An unknown handle gives 0, which as a GL name unbinds, so a draw that refers to a destroyed
    // texture does not reach a deleted object.
    GLuint TextureId(GpuHandle h) const {
        auto it = textures.find(h);
        return it == textures.end() ? 0 : it->second.id;
    }
};

// GL calls act on whichever context is current, so the context is made current before any default
// is set. The viewport starts as the whole drawable and goes through SetViewport, so that the copy
// Clear uses is filled as well.
GLRenderDevice::GLRenderDevice(GLContext& context) : m_impl(std::make_unique<Impl>(context)) {
    context.MakeCurrent();
    // Inputs a mesh does not supply read these constants: white vertex
    // colour, a normal towards the viewer, zero elsewhere.
    glVertexAttrib4f(static_cast<GLuint>(VertexSlot::Color), 1, 1, 1, 1);
    glVertexAttrib4f(static_cast<GLuint>(VertexSlot::Normal), 0, 0, -1, 0);
    glVertexAttrib4f(static_cast<GLuint>(VertexSlot::Tangent), 1, 0, 0, -1);
    SetViewport(0, 0, context.drawableWidth(), context.drawableHeight());
    // Rows pass to and from GL without padding, as FlipRows lays them out, so GL must not round
    // row starts up to its default of 4 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// The context has to be current for the deletions to reach the right objects. Colour buffers of
// render targets are not deleted in the target loop, because they sit in the texture table and go
// with the other textures.
GLRenderDevice::~GLRenderDevice() {
    m_impl->context.MakeCurrent();
    for (auto& [h, m] : m_impl->meshes) {
        glDeleteVertexArrays(1, &m.vao);
        glDeleteBuffers(1, &m.vbo);
        glDeleteBuffers(1, &m.ibo);
    }
    for (auto& [h, p] : m_impl->programs) glDeleteProgram(p.id);
    for (auto& [h, t] : m_impl->targets) {
        glDeleteFramebuffers(1, &t.fbo);
        if (t.depth) glDeleteRenderbuffers(1, &t.depth);
    }
    for (auto& [h, t] : m_impl->textures) glDeleteTextures(1, &t.id);
    for (GLsync fence : m_impl->frameFences) glDeleteSync(fence);
}

std::string GLRenderDevice::driverDescription() const {
    auto str = [](GLenum e) {
        // glGetString returns null on error, for example without a current context, and building a
        // std::string from null is undefined, so null becomes an empty string.
        const GLubyte* s = glGetString(e);
        return s ? std::string(reinterpret_cast<const char*>(s)) : std::string();
    };
    return str(GL_VERSION) + " | " + str(GL_RENDERER);
}

int GLRenderDevice::backbufferWidth() const { return m_impl->context.drawableWidth(); }
int GLRenderDevice::backbufferHeight() const { return m_impl->context.drawableHeight(); }

// Returns 0 if either dimension is not positive. With null pixels the storage is allocated but its
// contents are undefined, and no mip chain is built; a later UpdateTexture builds it if the
// texture was created with mipmaps.
GpuHandle GLRenderDevice::CreateTexture(const TextureDesc& desc, const uint8_t* rgba) {
    if (!VITREL_CHECK(desc.width > 0 && desc.height > 0)) return 0;
    TextureGL t;
    t.width = desc.width;
    t.height = desc.height;
    t.mipmaps = desc.mipmaps;
    glGenTextures(1, &t.id);
    ApplySampling(t.id, desc.filter, desc.wrap, desc.mipmaps);
    std::vector<uint8_t> flipped;
    if (rgba) flipped = FlipRows(rgba, desc.width, desc.height);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, desc.width, desc.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 rgba ? flipped.data() : nullptr);
    if (desc.mipmaps && rgba) glGenerateMipmap(GL_TEXTURE_2D);
    GpuHandle h = m_impl->next++;
    m_impl->textures[h] = t;
    return h;
}

void GLRenderDevice::UpdateTexture(GpuHandle texture, int width, int height, const uint8_t* rgba) {
    auto it = m_impl->textures.find(texture);
    if (it == m_impl->textures.end() || !rgba || width <= 0 || height <= 0) return;
    TextureGL& t = it->second;
    std::vector<uint8_t> flipped = FlipRows(rgba, width, height);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // An unchanged size overwrites the existing storage in place. A different size allocates new
    // storage under the same GL name, so the handle and any framebuffer or sampler use of it stay
    // valid, and the new size is recorded for the next comparison.
    if (width == t.width && height == t.height) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, flipped.data());
        t.width = width;
        t.height = height;
    }
    if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

// Passes the mipmaps flag from creation, because a mipmapped minification filter on a texture
// without a mip chain would make it incomplete.
void GLRenderDevice::SetTextureSampling(GpuHandle texture, FilterMode filter, TextureWrapMode wrap) {
    auto it = m_impl->textures.find(texture);
    if (it == m_impl->textures.end()) return;
    ApplySampling(it->second.id, filter, wrap, it->second.mipmaps);
}

void GLRenderDevice::DestroyTexture(GpuHandle texture) {
    auto it = m_impl->textures.find(texture);
    if (it == m_impl->textures.end() || it->second.ownedByTarget) return;
    glDeleteTextures(1, &it->second.id);
    m_impl->textures.erase(it);
}

// Builds a colour texture, an optional depth buffer and a framebuffer joining them, and returns 0
// if the size is not positive or the driver finds the combination incomplete. The caller's target
// is bound again on return.
GpuHandle GLRenderDevice::CreateRenderTarget(const RenderTargetDesc& desc) {
    if (!VITREL_CHECK(desc.width > 0 && desc.height > 0)) return 0;
    TargetGL t;
    t.width = desc.width;
    t.height = desc.height;
    t.color = CreateTexture({desc.width, desc.height, desc.filter, desc.wrap, false}, nullptr);
    // From here on DestroyTexture ignores this handle. Deleting the texture on its own would leave
    // the framebuffer without its colour attachment.
    m_impl->textures[t.color].ownedByTarget = true;
    glGenFramebuffers(1, &t.fbo);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_impl->TextureId(t.color), 0);
    // A stencil request gets the packed 24-bit depth and 8-bit stencil format whatever depthBits
    // says. Without stencil, 16 bits or fewer give a 16-bit buffer and more give 24, so 32 also
    // ends up as 24.
    if (desc.depthBits > 0 || desc.stencil) {
        glGenRenderbuffers(1, &t.depth);
        glBindRenderbuffer(GL_RENDERBUFFER, t.depth);
        if (desc.stencil) {
            glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, desc.width, desc.height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        } else {
            GLenum fmt = desc.depthBits > 16 ? GL_DEPTH_COMPONENT24 : GL_DEPTH_COMPONENT16;
            glRenderbufferStorage(GL_RENDERBUFFER, fmt, desc.width, desc.height);
            glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, t.depth);
        }
    }
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    GpuHandle h = m_impl->next++;
    m_impl->targets[h] = t;
    // Restore the caller's binding.
    GpuHandle previous = m_impl->boundTarget;
    // Records what GL really has bound, so that the rebind below is seen as a switch. It therefore
    // adds one to targetSwitches even when the caller's target does not change.
    m_impl->boundTarget = h;
    BindRenderTarget(previous);
    if (!complete) {
        // Runs after the table entry exists and the old target is bound again, so the ordinary
        // destroy path can release the framebuffer, depth buffer and colour texture together.
        DestroyRenderTarget(h);
        return 0;
    }
    return h;
}

GpuHandle GLRenderDevice::RenderTargetColor(GpuHandle target) const {
    auto it = m_impl->targets.find(target);
    return it == m_impl->targets.end() ? 0 : it->second.color;
}

void GLRenderDevice::DestroyRenderTarget(GpuHandle target) {
    auto it = m_impl->targets.find(target);
    if (it == m_impl->targets.end()) return;
    // Falls back to the default framebuffer first, so boundTarget never keeps the handle of a
    // deleted target.
    if (m_impl->boundTarget == target) BindRenderTarget(0);
    glDeleteFramebuffers(1, &it->second.fbo);
    if (it->second.depth) glDeleteRenderbuffers(1, &it->second.depth);
    auto tex = m_impl->textures.find(it->second.color);
    if (tex != m_impl->textures.end()) {
        // Deletes the colour texture directly, since DestroyTexture would turn it away as owned by
        // a target.
        glDeleteTextures(1, &tex->second.id);
        m_impl->textures.erase(tex);
    }
    m_impl->targets.erase(it);
}

namespace {
// Returns the shader name, or 0 after appending the driver's message to log with the stage in
// front.
GLuint Compile(GLenum kind, std::string_view source, std::string& log) {
    // The version directive must be the first line of an ES 3.0 shader, so sources are passed in
    // without one. The copy also supplies the terminating zero that glShaderSource needs when
    // given no length, which a string_view does not promise.
    std::string full = "#version 300 es\n";
    full.append(source);
    const char* text = full.c_str();
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &text, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetShaderiv(s, GL_INFO_LOG_LENGTH, &len);
        std::string msg(static_cast<size_t>(std::max(len, 1)), '\0');
        glGetShaderInfoLog(s, len, nullptr, msg.data());
        log += (kind == GL_VERTEX_SHADER ? "vertex: " : "fragment: ") + msg;
        glDeleteShader(s);
        return 0;
    }
    return s;
}

// GL types not listed are reported as Float, but Draw goes by the exact type and uploads nothing
// for them.
UniformType Classify(GLenum type) {
    switch (type) {
        case GL_FLOAT: return UniformType::Float;
        case GL_INT:
        case GL_BOOL: return UniformType::Int;
        case GL_FLOAT_VEC2:
        case GL_FLOAT_VEC3:
        case GL_FLOAT_VEC4: return UniformType::Vector;
        case GL_FLOAT_MAT4: return UniformType::Matrix;
        case GL_SAMPLER_2D: return UniformType::Texture;
        default: return UniformType::Float;
    }
}
}  // namespace

GpuHandle GLRenderDevice::CreateProgram(std::string_view vertex, std::string_view fragment, std::string& log) {
    GLuint vs = Compile(GL_VERTEX_SHADER, vertex, log);
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragment, log);
    // Both stages are compiled before this test, so one call logs the errors of both. GL does not
    // ignore a failed stage at link time, so the one that did compile is dropped too.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return 0;
    }
    GLuint prog = glCreateProgram();
    glAttachShader(prog, vs);
    glAttachShader(prog, fs);
    glLinkProgram(prog);
    // Shaders attached to a program are only marked for deletion here; GL frees them when the
    // program itself is deleted, so no shader names need to be kept.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(prog, GL_LINK_STATUS, &ok);
    if (!ok) {
        GLint len = 0;
        glGetProgramiv(prog, GL_INFO_LOG_LENGTH, &len);
        std::string msg(static_cast<size_t>(std::max(len, 1)), '\0');
        glGetProgramInfoLog(prog, len, nullptr, msg.data());
        log += "link: " + msg;
        glDeleteProgram(prog);
        return 0;
    }
    ProgramGL p;
    p.id = prog;
    GLint count = 0;
    glGetProgramiv(prog, GL_ACTIVE_UNIFORMS, &count);
    char name[256];
    for (GLint i = 0; i < count; ++i) {
        GLsizei len = 0;
        GLint size = 0;
        GLenum type = 0;
        glGetActiveUniform(prog, static_cast<GLuint>(i), sizeof(name), &len, &size, &type, name);
        ProgramUniform u;
        u.name.assign(name, static_cast<size_t>(len));
        // GL names an array by its first element: "weights[0]" with size 4 is stored as "weights"
        // with count 4. The location lookup below still uses the name as GL reported it.
        if (u.name.size() > 3 && u.name.ends_with("[0]")) u.name.resize(u.name.size() - 3);
        u.location = glGetUniformLocation(prog, name);
        if (u.location < 0) continue;  // members of blocks
        u.type = Classify(type);
        u.count = size;
        p.glTypes[u.location] = type;
        p.uniforms.push_back(std::move(u));
    }
    GpuHandle h = m_impl->next++;
    m_impl->programs[h] = std::move(p);
    return h;
}

// The reference points into the program table and stays valid until that program is destroyed;
// adding other programs does not move it. Unknown handles get a shared empty list.
const std::vector<ProgramUniform>& GLRenderDevice::ProgramUniforms(GpuHandle program) const {
    static const std::vector<ProgramUniform> s_none;
    auto it = m_impl->programs.find(program);
    return it == m_impl->programs.end() ? s_none : it->second.uniforms;
}

void GLRenderDevice::DestroyProgram(GpuHandle program) {
    auto it = m_impl->programs.find(program);
    if (it == m_impl->programs.end()) return;
    // GL may hand a deleted name out again. If currentProgram kept the old one, Draw could take a
    // new program with the same name for the one already in use and skip glUseProgram.
    if (m_impl->currentProgram == it->second.id) {
        glUseProgram(0);
        m_impl->currentProgram = 0;
    }
    glDeleteProgram(it->second.id);
    m_impl->programs.erase(it);
}

GpuHandle GLRenderDevice::CreateMesh() {
    MeshGL m;
    glGenVertexArrays(1, &m.vao);
    glGenBuffers(1, &m.vbo);
    glGenBuffers(1, &m.ibo);
    GpuHandle h = m_impl->next++;
    m_impl->meshes[h] = m;
    return h;
}

// Replaces the mesh's vertices, layout and indices. The vertex array is bound throughout, because
// it records the attribute pointers and the index buffer binding that Draw later restores with a
// single bind.
void GLRenderDevice::UploadMesh(GpuHandle mesh, const MeshUpload& up) {
    auto it = m_impl->meshes.find(mesh);
    if (it == m_impl->meshes.end()) return;
    MeshGL& m = it->second;
    glBindVertexArray(m.vao);
    glBindBuffer(GL_ARRAY_BUFFER, m.vbo);
    const size_t vbytes = up.vertices.size_bytes();
    const GLenum usage = up.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
    // Dynamic meshes reuse storage that is large enough: with 400 bytes allocated, 300 bytes are
    // written in place and 500 reallocate. Static uploads always reallocate to the exact size, so
    // the recorded size can also shrink.
    if (vbytes > m.vboBytes || !up.dynamic) {
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vbytes), up.vertices.data(), usage);
        m.vboBytes = vbytes;
    } else if (vbytes > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(vbytes), up.vertices.data());
    }
    // Clears the previous layout first. A slot left enabled from an earlier upload would go on
    // reading the buffer at its old offset instead of the constant set in the constructor.
    for (int slot = 0; slot < kVertexSlotCount; ++slot) glDisableVertexAttribArray(static_cast<GLuint>(slot));
    const GLsizei stride = static_cast<GLsizei>(up.strideFloats * sizeof(float));
    for (const VertexAttribute& a : up.attributes) {
        const GLuint slot = static_cast<GLuint>(a.slot);
        glEnableVertexAttribArray(slot);
        // The stride comes in floats and is scaled to bytes, so 8 floats become 32, while the
        // offset is passed on unscaled and so counts bytes. The call ties the slot to the vertex
        // buffer bound above.
        glVertexAttribPointer(slot, a.components, GL_FLOAT, GL_FALSE, stride,
                              reinterpret_cast<const void*>(static_cast<uintptr_t>(a.offset)));
    }
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m.ibo);
    const size_t ibytes = up.indices.size_bytes();
    if (ibytes > m.iboBytes || !up.dynamic) {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(ibytes), up.indices.data(), usage);
        m.iboBytes = ibytes;
    } else if (ibytes > 0) {
        glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(ibytes), up.indices.data());
    }
    // Unbound so that a later index buffer bind cannot change this mesh's recorded one.
    glBindVertexArray(0);
}

void GLRenderDevice::DestroyMesh(GpuHandle mesh) {
    auto it = m_impl->meshes.find(mesh);
    if (it == m_impl->meshes.end()) return;
    glDeleteVertexArrays(1, &it->second.vao);
    glDeleteBuffers(1, &it->second.vbo);
    glDeleteBuffers(1, &it->second.ibo);
    m_impl->meshes.erase(it);
}

void GLRenderDevice::BeginFrame() {
    m_stats = {};
    m_impl->context.MakeCurrent();
}

// Handle 0 and unknown handles select the default framebuffer. The viewport is not touched, so
// callers set it themselves after moving to a target of another size.
void GLRenderDevice::BindRenderTarget(GpuHandle target) {
    GLuint fbo = 0;
    if (target) {
        auto it = m_impl->targets.find(target);
        if (it == m_impl->targets.end()) target = 0;
        else fbo = it->second.fbo;
    }
    if (target != m_impl->boundTarget) ++m_stats.targetSwitches;
    glBindFramebuffer(GL_FRAMEBUFFER, fbo);
    m_impl->boundTarget = target;
}

GpuHandle GLRenderDevice::boundRenderTarget() const { return m_impl->boundTarget; }

// Keeps a copy because Clear uses it as the scissor rectangle. Negative sizes become 0, as GL
// rejects them with an error and would keep the old viewport.
void GLRenderDevice::SetViewport(int x, int y, int width, int height) {
    m_impl->viewport[0] = x;
    m_impl->viewport[1] = y;
    m_impl->viewport[2] = std::max(0, width);
    m_impl->viewport[3] = std::max(0, height);
    glViewport(x, y, m_impl->viewport[2], m_impl->viewport[3]);
}

void GLRenderDevice::Clear(bool color, const float rgba[4], bool depth, float depthValue, bool stencil,
                           int stencilValue) {
    GLbitfield bits = 0;
    // Clears cover the viewport only (cameras may share a target) and obey
    // the write masks: open them, and let the next draw restore its state.
    glEnable(GL_SCISSOR_TEST);
    glScissor(m_impl->viewport[0], m_impl->viewport[1], m_impl->viewport[2], m_impl->viewport[3]);
    if (color) {
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glClearColor(rgba[0], rgba[1], rgba[2], rgba[3]);
        bits |= GL_COLOR_BUFFER_BIT;
    }
    if (depth) {
        glDepthMask(GL_TRUE);
        glClearDepthf(depthValue);
        bits |= GL_DEPTH_BUFFER_BIT;
    }
    if (stencil) {
        glStencilMask(0xFF);
        glClearStencil(stencilValue);
        bits |= GL_STENCIL_BUFFER_BIT;
    }
    // With nothing selected no mask was opened, so the function leaves below without invalidating
    // the cached state or counting a clear.
    if (bits) glClear(bits);
    glDisable(GL_SCISSOR_TEST);
    if (!bits) return;
    m_impl->stateKnown = false;
    ++m_stats.clears;
}

// Does nothing if the program or mesh is unknown or there are no indices. Uniform values live in
// the GL program, so one that the command does not list keeps its value from an earlier draw with
// that program.
void GLRenderDevice::Draw(const DrawCommand& cmd) {
    auto prog = m_impl->programs.find(cmd.program);
    auto mesh = m_impl->meshes.find(cmd.mesh);
    if (prog == m_impl->programs.end() || mesh == m_impl->meshes.end() || cmd.indexCount <= 0) return;
    m_impl->ApplyState(cmd.state);
    if (m_impl->currentProgram != prog->second.id) {
        glUseProgram(prog->second.id);
        m_impl->currentProgram = prog->second.id;
    }
    int unit = 0;
    std::vector<float>& scratch = m_impl->scratch;
    for (const UniformValue& u : cmd.uniforms) {
        // Locations that are negative or not among the program's active uniforms are skipped, and
        // below a value whose declared type does not match the shader's is skipped too, rather
        // than raising a GL error.
        if (u.location < 0) continue;
        auto type = prog->second.glTypes.find(u.location);
        if (type == prog->second.glTypes.end()) continue;
        const float* f = static_cast<const float*>(u.data);
        switch (type->second) {
            case GL_FLOAT:
                if (u.type == UniformType::Float && f) glUniform1fv(u.location, u.count, f);
                break;
            case GL_INT:
            case GL_BOOL:
                if (u.type == UniformType::Int && u.data) glUniform1iv(u.location, u.count, static_cast<const GLint*>(u.data));
                break;
            case GL_FLOAT_VEC4:
                if (u.type == UniformType::Vector && f) glUniform4fv(u.location, u.count, f);
                break;
            case GL_FLOAT_VEC2:
            case GL_FLOAT_VEC3: {
                if (u.type != UniformType::Vector || !f) break;
                // Values come as four floats per element; pack them tightly.
                const int n = type->second == GL_FLOAT_VEC2 ? 2 : 3;
                // Two vec2 elements arrive as 1,2,0,0,3,4,0,0 and go out as 1,2,3,4. The buffer
                // belongs to the device, so its capacity is reused between draws.
                scratch.resize(static_cast<size_t>(u.count) * n);
                for (int i = 0; i < u.count; ++i)
                    for (int c = 0; c < n; ++c) scratch[i * n + c] = f[i * 4 + c];
                if (n == 2) glUniform2fv(u.location, u.count, scratch.data());
                else glUniform3fv(u.location, u.count, scratch.data());
                break;
            }
            case GL_FLOAT_MAT4:
                if (u.type == UniformType::Matrix && f) glUniformMatrix4fv(u.location, u.count, GL_FALSE, f);
                break;
            case GL_SAMPLER_2D: {
                // Units are given out in the order samplers appear in the command, starting from 0
                // for each draw, so no texture binding has to survive from one draw to the next.
                glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
                glBindTexture(GL_TEXTURE_2D, m_impl->TextureId(u.texture));
                glUniform1i(u.location, unit);
                ++unit;
                break;
            }
            default: break;
        }
    }
    glBindVertexArray(mesh->second.vao);
    // Indices are 16 bits wide, so one draw can address vertices 0 to 65535. The start is a byte
    // offset into the mesh's index buffer: firstIndex 6 becomes 12.
    glDrawElements(ToGL(cmd.topology), cmd.indexCount, GL_UNSIGNED_SHORT,
                   reinterpret_cast<const void*>(static_cast<uintptr_t>(cmd.firstIndex) * sizeof(uint16_t)));
    glBindVertexArray(0);
    ++m_stats.drawCalls;
    if (cmd.topology == Topology::Triangles) m_stats.triangles += cmd.indexCount / 3;
}

// Reads from the framebuffer bound at the time, with x and y counted from its bottom-left corner.
// The image is resized before the read, so its old contents are lost even when the result is
// false.
bool GLRenderDevice::ReadPixels(int x, int y, int width, int height, Image& out) {
    if (width <= 0 || height <= 0) return false;
    out.Resize(width, height);
    // GL errors stay queued until they are fetched. Emptying the queue first makes the check after
    // the read speak for this read alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, out.data());
    if (glGetError() != GL_NO_ERROR) return false;
    // GL returns the bottom row first, while images here start at the top, the reverse of what
    // FlipRows does for uploads.
    out.FlipVertically();
    return true;
}

// A window's swap waits for the display, but an offscreen one (headless
// runs) returns at once without even flushing: the software driver then
// queues frame after frame, each holding the memory its draws were binned
// into, and the queue grows to hundreds of megabytes. A fence per frame,
// flushed now and waited for two frames later, bounds the queue as a swap
// chain would, while the next frame is built as the last one is drawn.
void GLRenderDevice::Present() {
    m_impl->context.SwapBuffers();
    std::deque<GLsync>& fences = m_impl->frameFences;
    // Placed after the swap, so it signals once everything submitted for the frame is done. If GL
    // cannot create a fence, this frame is simply not counted.
    if (GLsync fence = glFenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0)) fences.push_back(fence);
    glFlush();
    constexpr GLuint64 kWaitNanoseconds = 2'000'000'000;
    // With a limit of 2, the third fence makes this loop wait for the oldest of the three and
    // leaves two queued.
    while (fences.size() > static_cast<size_t>(kMaxFramesInFlight)) {
        // The wait ends after two seconds at the latest, and the fence is dropped whatever the
        // result, so a stalled driver slows presenting down instead of blocking it for good.
        glClientWaitSync(fences.front(), GL_SYNC_FLUSH_COMMANDS_BIT, kWaitNanoseconds);
        glDeleteSync(fences.front());
        fences.pop_front();
    }
}

// Removes finished fences as it counts, which a const method can do because constness does not
// extend through the pointer to Impl. It polls and never waits.
int GLRenderDevice::framesInFlight() const {
    std::deque<GLsync>& fences = m_impl->frameFences;
    // Frames the driver has finished leave the count at once.
    while (!fences.empty()) {
        GLint status = GL_UNSIGNALED;
        glGetSynciv(fences.front(), GL_SYNC_STATUS, 1, nullptr, &status);
        // Fences complete in the order they were issued, so the first unfinished one ends the
        // search. Starting status as unsignalled also ends the loop if the query fails and writes
        // nothing.
        if (status != GL_SIGNALED) break;
        glDeleteSync(fences.front());
        fences.pop_front();
    }
    return static_cast<int>(fences.size());
}

void GLRenderDevice::SetSwapInterval(int interval) { m_impl->context.SetSwapInterval(interval); }

}  // namespace Engine
