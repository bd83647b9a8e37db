/*
 * Holds texture state in memory and brings the device copy up to date only when a handle is asked
 * for. Setters and pixel edits leave flags or changed memory behind; DeviceTexture and
 * DeviceTarget create what is missing and send what is marked. Pixel access counts rows from the
 * bottom while the stored image starts at the top, so rows are flipped on the way in and out.
 * Render textures add one shared active target and a pool of temporaries.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include "engine/render/PlaceholderArt.h"
#include "base/Assert.h"
#include "base/Exceptions.h"
#include "engine/runtime/Debug.h"

namespace Engine {
namespace {
// Clamped first so that the cast cannot wrap: 1.2 gives 255, and 0.5 gives 127.5, rounded to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
Rgba8 ToRgba(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }
Color ToColor(Rgba8 p) { return {p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, p.a / 255.0f}; }
}  // namespace

Texture::~Texture() = default;

void Texture::SetFilterMode(FilterMode mode) {
    if (mode == m_filter) return;
    m_filter = mode;
    m_samplingDirty = true;
}

void Texture::SetWrapMode(TextureWrapMode mode) {
    if (mode == m_wrap) return;
    m_wrap = mode;
    m_samplingDirty = true;
}

void Texture::ApplySampling(GpuHandle handle) {
    // Without a handle the flag stays set, so the change waits until there is something to apply
    // it to.
    if (!m_samplingDirty || !handle) return;
    if (IRenderDevice* d = IRenderDevice::Current()) d->SetTextureSampling(handle, m_filter, m_wrap);
    m_samplingDirty = false;
}

void Texture::DestroyNow() {
    ReleaseDevice();
    EndObjectLifetime();
}

// ---- Texture2D

Texture2D::Texture2D(int width, int height) : Texture(std::max(width, 1), std::max(height, 1)) {
    // Uses the clamped members, so a request for 0 by 5 gives a white 1 by 5 image.
    m_image.Resize(m_width, m_height, {255, 255, 255, 255});
}

// The base is initialised before m_image, so the size is read before the image is moved from.
Texture2D::Texture2D(Image image) : Texture(image.width(), image.height()), m_image(std::move(image)) {
    if (m_image.empty()) {
        m_image.Resize(1, 1, {255, 255, 255, 255});
        m_width = m_height = 1;
    }
}

// Released here because ~Texture could no longer reach this class's override or its device member.
Texture2D::~Texture2D() { ReleaseDevice(); }

std::shared_ptr<Texture2D> Texture2D::LoadFromFile(const std::string& path, std::string* error) {
    Image img = Image::LoadPNG(path, error);
    if (img.empty()) return nullptr;
    auto tex = FromImage(std::move(img));
    // With no slash, npos + 1 wraps to 0 and the whole path is the name. Only the last extension
    // goes: "a/b.sheet.png" becomes "b.sheet".
    std::string name = path.substr(path.find_last_of('/') + 1);
    tex->SetName(name.substr(0, name.find_last_of('.')));
    return tex;
}

std::shared_ptr<Texture2D> Texture2D::LoadOrPlaceholder(const std::string& path) {
    std::string error;
    if (auto tex = LoadFromFile(path, &error)) return tex;
    static std::mutex s_mutex;
    static std::set<std::string> s_reported;
    bool first;
    {
        // The lock covers just the set and is let go before logging; insert reports true only for
        // a path not seen before.
        std::lock_guard lock(s_mutex);
        first = s_reported.insert(path).second;
    }
    if (first) Debug::LogWarning("Texture " + path + " could not be loaded (" + error + "); drawing a placeholder");
    return PlaceholderArt::Missing();
}

bool Texture2D::LoadImage(const std::vector<uint8_t>& bytes) {
    // Decoded into a local image first, so a failure leaves the current pixels and size alone.
    Image img = Image::DecodePNG(bytes.data(), bytes.size());
    if (img.empty()) return false;
    m_image = std::move(img);
    m_width = m_image.width();
    m_height = m_image.height();
    m_dirty = true;
    return true;
}

Color Texture2D::GetPixel(int x, int y) const {
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    // Row 0 is the bottom one: with a height of 4, y = 0 reads stored row 3.
    return ToColor(m_image.GetPixel(x, m_height - 1 - y));
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (!m_readable)
        throw Base::InvalidOperationException("Texture '" + m_name +
                                              "' is not readable: its pixels are not kept for reading.");
    if (m_width <= 0 || m_height <= 0) return Color::clear();
    // The half pixel puts samples at pixel centres: with a width of 4, u = 0.5 gives x = 1.5, an
    // equal blend of pixels 1 and 2.
    const float x = u * static_cast<float>(m_width) - 0.5f;
    const float y = v * static_cast<float>(m_height) - 0.5f;
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    const TextureWrapMode mode = m_wrap;
    auto wrap = [mode](int i, int n) {
        // The remainder of a negative number is negative in C++, so n is added back: -1 with n = 4
        // gives 3.
        if (mode == TextureWrapMode::Repeat) return ((i % n) + n) % n;
        if (mode == TextureWrapMode::Mirror) {
            // Folds over a period of 2n. With n = 4, index 4 gives 3, 5 gives 2, and -1 becomes 7
            // and then 0.
            const int m = ((i % (2 * n)) + 2 * n) % (2 * n);
            return m < n ? m : 2 * n - 1 - m;
        }
        return std::clamp(i, 0, n - 1);
    };
    const int x0 = wrap(static_cast<int>(fx), m_width), x1 = wrap(static_cast<int>(fx) + 1, m_width);
    const int y0 = wrap(static_cast<int>(fy), m_height), y1 = wrap(static_cast<int>(fy) + 1, m_height);
    auto at = [&](int px, int py) { return ToColor(m_image.GetPixel(px, m_height - 1 - py)); };
    auto mix = [](Color a, Color b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    return mix(mix(at(x0, y0), at(x1, y0), tx), mix(at(x0, y1), at(x1, y1), tx), ty);
}

// Changes memory only; the device copy keeps the old pixel until Apply marks the texture.
void Texture2D::SetPixel(int x, int y, Color color) { m_image.SetPixel(x, m_height - 1 - y, ToRgba(color)); }

std::vector<Color> Texture2D::GetPixels() const {
    std::vector<Color> out;
    out.reserve(static_cast<size_t>(m_width) * m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) out.push_back(ToColor(m_image.GetPixel(x, m_height - 1 - y)));
    return out;
}

void Texture2D::SetPixels(const std::vector<Color>& colors) {
    // A list of the wrong length changes nothing; a 4 by 2 texture needs exactly 8 colours.
    if (!VITREL_CHECK(colors.size() == static_cast<size_t>(m_width) * m_height)) return;
    size_t i = 0;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) m_image.SetPixel(x, m_height - 1 - y, ToRgba(colors[i++]));
}

void Texture2D::Resize(int width, int height) {
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
    m_image.Resize(m_width, m_height, {255, 255, 255, 255});
    m_dirty = true;
}

void Texture2D::ReadPixels(Rect source, int destX, int destY) {
    IRenderDevice* d = IRenderDevice::Current();
    if (!d) return;
    // Remembered and bound again at the end, so that reading does not redirect the caller's later
    // draws.
    GpuHandle previous = d->boundRenderTarget();
    RenderTexture* active = RenderTexture::active();
    d->BindRenderTarget(active ? active->DeviceTarget() : 0);
    Image read;
    const int w = static_cast<int>(source.width), h = static_cast<int>(source.height);
    // A failed read leaves the pixels as they were. For h = 2, destY = 0 and a height of 8, read
    // row 0 lands in stored row 6 and row 1 in row 7, the bottom.
    if (d->ReadPixels(static_cast<int>(source.x), static_cast<int>(source.y), w, h, read)) {
        // `read` is top row first; destY counts from the bottom.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                m_image.SetPixel(destX + x, m_height - 1 - (destY + (h - 1 - y)), read.GetPixel(x, y));
    }
    d->BindRenderTarget(previous);
}

GpuHandle Texture2D::DeviceTexture() {
    if (IsDestroyed()) return 0;
    IRenderDevice* d = IRenderDevice::Current();
    if (!d) return 0;
    GpuHandle h = m_device.Get();
    if (!h) {
        // Creation already carries the current pixels and sampling, so both flags are cleared and
        // nothing is sent twice.
        h = d->CreateTexture({m_width, m_height, m_filter, m_wrap, false}, m_image.data());
        m_device.Assign(h);
        m_dirty = false;
        m_samplingDirty = false;
    } else if (m_dirty) {
        d->UpdateTexture(h, m_width, m_height, m_image.data());
        m_dirty = false;
    }
    ApplySampling(h);
    return h;
}

void Texture2D::ReleaseDevice() {
    // Runs from both DestroyNow and the destructor, so finding no handle is a normal case.
    GpuHandle h = m_device.Take();
    if (h) IRenderDevice::Current()->DestroyTexture(h);
    // The pixels stay in memory, so a later DeviceTexture can upload them again.
    m_dirty = true;
}

// ---- RenderTexture

RenderTexture* RenderTexture::s_active = nullptr;

RenderTexture::RenderTexture(int width, int height, int depth)
    : Texture(std::max(width, 1), std::max(height, 1)), m_depth(depth) {}

RenderTexture::~RenderTexture() {
    // The active target is a plain pointer that owns nothing; left in place, it would point at a
    // dead object.
    if (s_active == this) s_active = nullptr;
    ReleaseDevice();
}

void RenderTexture::SetActive(RenderTexture* texture) { s_active = texture; }

bool RenderTexture::Create() { return DeviceTarget() != 0; }

GpuHandle RenderTexture::DeviceTarget() {
    if (IsDestroyed()) return 0;
    IRenderDevice* d = IRenderDevice::Current();
    if (!d) return 0;
    GpuHandle h = m_target.Get();
    if (!h) {
        // Depth below 16 means none, 16 to 23 is passed on as it is, and 24 or more becomes 24
        // with stencil, so 32 gives 24.
        RenderTargetDesc desc{m_width, m_height, m_depth >= 16 ? std::min(m_depth, 24) : 0, m_depth >= 24, m_filter,
                              m_wrap};
        h = d->CreateRenderTarget(desc);
        m_target.Assign(h);
        m_samplingDirty = false;
    }
    // Sampling belongs to the target's colour texture, not to the target handle.
    ApplySampling(d->RenderTargetColor(h));
    return h;
}

GpuHandle RenderTexture::DeviceTexture() {
    // Sampling goes through the target, so asking for the texture creates the target even before
    // anything was drawn.
    GpuHandle target = DeviceTarget();
    IRenderDevice* d = IRenderDevice::Current();
    return target && d ? d->RenderTargetColor(target) : 0;
}

void RenderTexture::ReleaseDevice() {
    // Unlike Texture2D there is no copy in memory, so the contents are lost and the next
    // DeviceTarget starts a new target.
    GpuHandle h = m_target.Take();
    if (h) IRenderDevice::Current()->DestroyRenderTarget(h);
}

Image RenderTexture::ReadBack() {
    Image out;
    IRenderDevice* d = IRenderDevice::Current();
    GpuHandle target = DeviceTarget();
    // Without a device or target the empty image is returned before any binding changes.
    if (!d || !target) return out;
    GpuHandle previous = d->boundRenderTarget();
    d->BindRenderTarget(target);
    d->ReadPixels(0, 0, m_width, m_height, out);
    d->BindRenderTarget(previous);
    return out;
}

namespace {
// Holds shared ownership, so released targets stay alive here until they are reused or the pool is
// cleared.
struct TemporaryPool {
    std::vector<std::shared_ptr<RenderTexture>> free;
};
TemporaryPool& Pool() {
    static TemporaryPool s_pool;
    return s_pool;
}
}  // namespace

std::shared_ptr<RenderTexture> RenderTexture::GetTemporary(int width, int height, int depth) {
    auto& free = Pool().free;
    for (auto it = free.begin(); it != free.end(); ++it) {
        RenderTexture& rt = **it;
        // Size and depth must match exactly. Nothing is reset on reuse, so the caller must expect
        // earlier contents and sampling settings.
        if (rt.width() == width && rt.height() == height && rt.depth() == depth && !rt.IsDestroyed()) {
            // The pointer is copied before erase, which drops the pool's own reference.
            auto found = *it;
            free.erase(it);
            return found;
        }
    }
    auto rt = Create(width, height, depth);
    rt->SetName("TempBuffer");
    return rt;
}

void RenderTexture::ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture) {
    if (!texture || texture->IsDestroyed()) return;
    auto& free = Pool().free;
    // A target released twice must be listed once, or two callers could be given the same one.
    if (std::find(free.begin(), free.end(), texture) == free.end()) free.push_back(texture);
}

// Targets handed out were taken off the list by GetTemporary, so clearing it does not touch them.
void RenderTexture::FreeUnusedTemporaries() { Pool().free.clear(); }

}  // namespace Engine
