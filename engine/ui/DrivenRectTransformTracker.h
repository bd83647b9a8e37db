/*
 * Keeps a flat list of driver, rect and property-mask entries that its owner appends to and
 * empties. A lookup merges the masks of the entries for one rect, so several drivers of the same
 * rect add up.
 */
#pragma once
// Records which values of which rect transforms a layout component drives.
// Layout components clear and refill it on every pass; it changes nothing
// by itself.
#include <cstdint>
#include <vector>

#include "base/Flags.h"
#include "engine/runtime/Ref.h"

namespace Engine {

class Object;
class RectTransform;

enum class DrivenTransformProperties : int32_t {
    None = 0,
    AnchoredPositionX = 1 << 0,
    AnchoredPositionY = 1 << 1,
    AnchoredPositionZ = 1 << 2,
    Rotation = 1 << 3,
    ScaleX = 1 << 4,
    ScaleY = 1 << 5,
    ScaleZ = 1 << 6,
    AnchorMinX = 1 << 7,
    AnchorMinY = 1 << 8,
    AnchorMaxX = 1 << 9,
    AnchorMaxY = 1 << 10,
    SizeDeltaX = 1 << 11,
    SizeDeltaY = 1 << 12,
    PivotX = 1 << 13,
    PivotY = 1 << 14,
    AnchoredPosition = AnchoredPositionX | AnchoredPositionY,
    AnchoredPosition3D = AnchoredPosition | AnchoredPositionZ,
    Scale = ScaleX | ScaleY | ScaleZ,
    AnchorMin = AnchorMinX | AnchorMinY,
    AnchorMax = AnchorMaxX | AnchorMaxY,
    Anchors = AnchorMin | AnchorMax,
    SizeDelta = SizeDeltaX | SizeDeltaY,
    Pivot = PivotX | PivotY,
    // Covers bits 0 to 14, that is 32767; a new property bit needs this widened too.
    All = (1 << 15) - 1,
};
VITREL_FLAGS(DrivenTransformProperties)

class DrivenRectTransformTracker {
public:
    struct Entry {
        // A plain pointer, kept for identification only: no code here follows it.
        const Object* driver;
        Ref<RectTransform> rect;
        DrivenTransformProperties properties;
    };

    void Add(const Object* driver, RectTransform* rect, DrivenTransformProperties properties) {
        // A null rect is skipped. Repeated adds are not merged here but stay as separate entries.
        if (rect) m_entries.push_back({driver, Ref<RectTransform>(rect), properties});
    }
    void Clear() { m_entries.clear(); }
    const std::vector<Entry>& entries() const { return m_entries; }
    // The properties driven on `rect` (all drivers together).
    DrivenTransformProperties DrivenOn(const RectTransform* rect) const {
        // Stays None for a rect with no entry. Entries with SizeDeltaX (2048) and SizeDeltaY
        // (4096) give 6144, which is SizeDelta.
        DrivenTransformProperties p = DrivenTransformProperties::None;
        for (auto& e : m_entries)
            if (e.rect.get() == rect) p |= e.properties;
        return p;
    }

private:
    std::vector<Entry> m_entries;
};

}  // namespace Engine
