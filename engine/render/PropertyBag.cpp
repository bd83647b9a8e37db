/*
 * Keeps shader values in one vector sorted by id, so lookups are binary searches. Setters go
 * through Slot, which finds or makes the entry, stamps it with the new kind and moves the version
 * on; the setter then fills in the payload. Typed getters go through Find and check the kind
 * before touching the payload, so a value of an unsuitable kind reads as the fallback instead of
 * being reinterpreted.
 */
#include "engine/render/PropertyBag.h"

#include <algorithm>

namespace Engine {

// Counts elements, not floats: a VectorArray holding 12 floats gives 3, a MatrixArray holding 32
// gives 2, and an array set from an empty span gives 0.
int PropertyEntry::count() const {
    switch (kind) {
        case PropertyKind::FloatArray: return static_cast<int>(floats.size());
        case PropertyKind::VectorArray: return static_cast<int>(floats.size() / 4);
        case PropertyKind::MatrixArray: return static_cast<int>(floats.size() / 16);
        default: return 1;
    }
}

// The returned reference points into the vector, so it must be used before the next call that
// inserts or removes an entry.
PropertyEntry& PropertyBag::Slot(int id, PropertyKind kind) {
    // Moves on each write, even one that stores the same value again.
    ++m_version;
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                               [](const PropertyEntry& e, int key) { return e.id < key; });
    // lower_bound stops at the first id not smaller than the key, so inserting there keeps the
    // order: with ids 2, 5 and 9, a new 7 goes in before 9.
    if (it == m_entries.end() || it->id != id) {
        PropertyEntry fresh;
        fresh.id = id;
        it = m_entries.insert(it, std::move(fresh));
    }
    // A change of kind drops the old payload, so an entry that turns from a texture into a float
    // no longer holds a reference to the texture.
    if (it->kind != kind) {
        it->floats.clear();
        it->texture.reset();
    }
    it->kind = kind;
    return *it;
}

const PropertyEntry* PropertyBag::Find(int id) const {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                               [](const PropertyEntry& e, int key) { return e.id < key; });
    return it != m_entries.end() && it->id == id ? &*it : nullptr;
}

void PropertyBag::Remove(int id) {
    auto it = std::lower_bound(m_entries.begin(), m_entries.end(), id,
                               [](const PropertyEntry& e, int key) { return e.id < key; });
    if (it != m_entries.end() && it->id == id) {
        m_entries.erase(it);
        ++m_version;
    }
}

void PropertyBag::Overlay(const PropertyBag& other) {
    // The assignment copies the whole entry, and the texture is then shared by both bags.
    for (const PropertyEntry& e : other.m_entries) Slot(e.id, e.kind) = e;
}

void PropertyBag::SetFloat(int id, float value) { Slot(id, PropertyKind::Float).floats.assign(1, value); }

void PropertyBag::SetInt(int id, int value) {
    PropertyEntry& e = Slot(id, PropertyKind::Int);
    // The integer is kept exactly for GetInt, with a float copy for GetFloat that may round beyond
    // 2^24: 16777217 becomes 16777216.
    e.intValue = value;
    e.floats.assign(1, static_cast<float>(value));
}

void PropertyBag::SetVector(int id, Vector4 v) {
    Slot(id, PropertyKind::Vector).floats.assign({v.x, v.y, v.z, v.w});
}

void PropertyBag::SetMatrix(int id, const Matrix4x4& value) {
    Slot(id, PropertyKind::Matrix).floats.assign(std::begin(value.m), std::end(value.m));
}

void PropertyBag::SetTexture(int id, std::shared_ptr<Texture> texture) {
    // A null texture still leaves an entry: Has reports true while GetTexture returns null.
    Slot(id, PropertyKind::Texture).texture = std::move(texture);
}

void PropertyBag::SetFloatArray(int id, std::span<const float> values) {
    Slot(id, PropertyKind::FloatArray).floats.assign(values.begin(), values.end());
}

void PropertyBag::SetVectorArray(int id, std::span<const Vector4> values) {
    auto& f = Slot(id, PropertyKind::VectorArray).floats;
    f.clear();
    for (const Vector4& v : values) f.insert(f.end(), {v.x, v.y, v.z, v.w});
}

void PropertyBag::SetMatrixArray(int id, std::span<const Matrix4x4> values) {
    auto& f = Slot(id, PropertyKind::MatrixArray).floats;
    f.clear();
    for (const Matrix4x4& m : values) f.insert(f.end(), std::begin(m.m), std::end(m.m));
}

float PropertyBag::GetFloat(int id, float fallback) const {
    const PropertyEntry* e = Find(id);
    if (!e || (e->kind != PropertyKind::Float && e->kind != PropertyKind::Int) || e->floats.empty()) return fallback;
    return e->floats[0];
}

int PropertyBag::GetInt(int id, int fallback) const {
    const PropertyEntry* e = Find(id);
    if (!e) return fallback;
    if (e->kind == PropertyKind::Int) return e->intValue;
    // The cast drops the fraction, so 2.9 reads as 2 and -2.9 as -2.
    if (e->kind == PropertyKind::Float && !e->floats.empty()) return static_cast<int>(e->floats[0]);
    return fallback;
}

Vector4 PropertyBag::GetVector(int id, Vector4 fallback) const {
    const PropertyEntry* e = Find(id);
    if (!e || e->kind != PropertyKind::Vector || e->floats.size() < 4) return fallback;
    return {e->floats[0], e->floats[1], e->floats[2], e->floats[3]};
}

Matrix4x4 PropertyBag::GetMatrix(int id, const Matrix4x4& fallback) const {
    const PropertyEntry* e = Find(id);
    if (!e || e->kind != PropertyKind::Matrix || e->floats.size() < 16) return fallback;
    Matrix4x4 m;
    std::copy(e->floats.begin(), e->floats.begin() + 16, m.m);
    return m;
}

std::shared_ptr<Texture> PropertyBag::GetTexture(int id) const {
    const PropertyEntry* e = Find(id);
    return e && e->kind == PropertyKind::Texture ? e->texture : nullptr;
}

}  // namespace Engine
