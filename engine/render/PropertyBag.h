#pragma once
// Named shader values: the storage behind materials, property blocks and
// global shader properties. Values are kept by property id; a texture's
// offset and scale live beside it as the vector "<name>_ST"
// (scale x, scale y, offset x, offset y), which is how shaders read them.
#include <memory>
#include <span>
#include <vector>

#include "engine/runtime/Color.h"
#include "engine/runtime/Matrix4x4.h"
#include "engine/runtime/Vector4.h"

namespace Engine {

class Texture;

enum class PropertyKind : int32_t { Float, Int, Vector, Matrix, Texture, FloatArray, VectorArray, MatrixArray };

struct PropertyEntry {
    int id = -1;
    PropertyKind kind = PropertyKind::Float;
    int intValue = 0;
    // Float: 1 value, Vector: 4, Matrix: 16 (column by column); arrays hold
    // count times that.
    std::vector<float> floats;
    std::shared_ptr<Texture> texture;
    int count() const;
};

class PropertyBag {
public:
    void SetFloat(int id, float value);
    void SetInt(int id, int value);
    void SetVector(int id, Vector4 value);
    void SetColor(int id, Color value) { SetVector(id, {value.r, value.g, value.b, value.a}); }
    void SetMatrix(int id, const Matrix4x4& value);
    void SetTexture(int id, std::shared_ptr<Texture> texture);
    void SetFloatArray(int id, std::span<const float> values);
    void SetVectorArray(int id, std::span<const Vector4> values);
    void SetMatrixArray(int id, std::span<const Matrix4x4> values);

    const PropertyEntry* Find(int id) const;
    bool Has(int id) const { return Find(id) != nullptr; }
    bool empty() const { return m_entries.empty(); }
    void Clear() { m_entries.clear(); ++m_version; }
    void Remove(int id);
    // Sets every value of `other` here, replacing values of the same id.
    void Overlay(const PropertyBag& other);
    const std::vector<PropertyEntry>& entries() const { return m_entries; }
    // Changes whenever a value changes (caches compare it).
    uint64_t version() const { return m_version; }

    // Reads with conversions between float and int; `fallback` when absent
    // or of another kind.
    float GetFloat(int id, float fallback = 0.0f) const;
    int GetInt(int id, int fallback = 0) const;
    Vector4 GetVector(int id, Vector4 fallback = {}) const;
    Matrix4x4 GetMatrix(int id, const Matrix4x4& fallback = Matrix4x4::identity()) const;
    std::shared_ptr<Texture> GetTexture(int id) const;

private:
    PropertyEntry& Slot(int id, PropertyKind kind);

    std::vector<PropertyEntry> m_entries;  // sorted by id
    uint64_t m_version = 0;
};

}  // namespace Engine
