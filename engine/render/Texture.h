#pragma once
// Textures: an image the device samples. Texture2D keeps its pixels in
// memory (pixel (0, 0) is the bottom-left one, as texture coordinates run)
// and uploads them when drawn after a change; RenderTexture is drawn into.
// Textures are engine objects held by shared pointers; Destroy releases the
// device copy and makes every Ref read null.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Image.h"
#include "engine/render/RenderContentValues.h"
#include "engine/render/RenderDevice.h"
#include "engine/runtime/Color.h"
#include "engine/runtime/Object.h"
#include "engine/runtime/Rect.h"
#include "engine/runtime/Vector2.h"

namespace Engine {

class Texture : public Object {
public:
    ~Texture() override;

    const std::string& name() const override { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }
    int width() const { return m_width; }
    int height() const { return m_height; }
    Vector2 texelSize() const { return {m_width ? 1.0f / m_width : 0.0f, m_height ? 1.0f / m_height : 0.0f}; }

    FilterMode filterMode() const { return m_filter; }
    void SetFilterMode(FilterMode mode);
    TextureWrapMode wrapMode() const { return m_wrap; }
    void SetWrapMode(TextureWrapMode mode);

    // The texture on the current device, made or refreshed as needed; 0
    // without a device or after Destroy.
    virtual GpuHandle DeviceTexture() = 0;

protected:
    Texture(int width, int height) : m_width(width), m_height(height) {}
    void DestroyNow() override;
    virtual void ReleaseDevice() = 0;
    void ApplySampling(GpuHandle handle);

    std::string m_name;
    int m_width = 0;
    int m_height = 0;
    FilterMode m_filter = FilterMode::Bilinear;
    TextureWrapMode m_wrap = TextureWrapMode::Clamp;
    bool m_samplingDirty = false;
};

class Texture2D final : public Texture {
public:
    Texture2D(int width, int height);
    explicit Texture2D(Image image);
    ~Texture2D() override;

    static std::shared_ptr<Texture2D> Create(int width, int height) { return std::make_shared<Texture2D>(width, height); }
    static std::shared_ptr<Texture2D> FromImage(Image image) { return std::make_shared<Texture2D>(std::move(image)); }
    // A PNG file as a texture; null with the reason in `error` when it
    // cannot be read.
    static std::shared_ptr<Texture2D> LoadFromFile(const std::string& path, std::string* error = nullptr);
    // The same, but a missing or broken file gives the visible placeholder
    // texture and a warning (once per path).
    static std::shared_ptr<Texture2D> LoadOrPlaceholder(const std::string& path);
    // A texture content names by resource path: "Placeholder/<Name>" is
    // the placeholder shape of that name (PlaceholderArt::Find), any other
    // path Resources::Load<Texture2D>(path), the image Resources/<path>.png
    // cached by Resources. Null with the reason in `error` when the path is
    // refused or names no readable image.
    static std::shared_ptr<Texture2D> LoadFromContent(std::string_view path, std::string* error = nullptr);

    // Replaces the pixels with a decoded PNG; false (pixels unchanged) when
    // the bytes are not an image.
    bool LoadImage(const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> EncodeToPNG() const { return m_image.EncodePNG(); }

    Color GetPixel(int x, int y) const;
    // The colour at texture coordinates (u, v), blended from the four
    // nearest pixels; outside 0..1 the wrap mode applies. A texture that is
    // not readable throws InvalidOperationException.
    Color GetPixelBilinear(float u, float v) const;
    // Whether code may read the pixels back (GetPixelBilinear). Textures
    // are readable unless content or code says otherwise.
    bool isReadable() const { return m_readable; }
    void SetReadable(bool readable) { m_readable = readable; }
    void SetPixel(int x, int y, Color color);
    // Pixels bottom row first, as the texture is sampled.
    std::vector<Color> GetPixels() const;
    void SetPixels(const std::vector<Color>& colors);
    void Resize(int width, int height);
    // Sends changed pixels to the device at the next draw.
    void Apply() { m_dirty = true; }
    // The pixels, top row first.
    const Image& image() const { return m_image; }

    // Copies a rectangle of the active render target (or the default target)
    // into this texture at (destX, destY); call Apply to use the result.
    void ReadPixels(Rect source, int destX, int destY);

    GpuHandle DeviceTexture() override;

protected:
    void ReleaseDevice() override;

private:
    Image m_image;
    DeviceResource m_device;
    bool m_dirty = true;
    bool m_readable = true;
};

// Colour target with optional depth (16 or 24 bits; 24 comes with an 8-bit
// stencil buffer).
class RenderTexture final : public Texture {
public:
    RenderTexture(int width, int height, int depth = 0);
    ~RenderTexture() override;

    static std::shared_ptr<RenderTexture> Create(int width, int height, int depth = 0) {
        return std::make_shared<RenderTexture>(width, height, depth);
    }

    int depth() const { return m_depth; }
    bool hasStencil() const { return m_depth >= 24; }
    // Makes the device target now; false without a device.
    bool Create();
    bool IsCreated() const { return m_target.Valid(); }
    void Release() { ReleaseDevice(); }

    // The target ReadPixels reads and the frame draws into when no camera
    // target applies; null is the default target.
    static RenderTexture* active() { return s_active; }
    static void SetActive(RenderTexture* texture);

    // Temporary targets, recycled by size and depth.
    static std::shared_ptr<RenderTexture> GetTemporary(int width, int height, int depth = 0);
    static void ReleaseTemporary(const std::shared_ptr<RenderTexture>& texture);
    // Frees the pooled temporaries that are not in use.
    static void FreeUnusedTemporaries();

    // The whole content, top row first (empty without a device).
    Image ReadBack();

    GpuHandle DeviceTarget();
    GpuHandle DeviceTexture() override;

protected:
    void ReleaseDevice() override;

private:
    int m_depth;
    DeviceResource m_target;
    static RenderTexture* s_active;
};

}  // namespace Engine
