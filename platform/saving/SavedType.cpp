/*
 * Holds the registry behind the type descriptions: a table from "$type" text to record, and a
 * counter that tells cached type names when they are stale. Each registration raises the counter,
 * and TypeName rebuilds its text when its own count differs. FindRecord then resolves the names
 * that TypeName produced.
 */
#include "platform/saving/SavedType.h"

#include <functional>

namespace Vitrel::Saving {

namespace {

// Records by "$type" text. Registration happens at start-up on the main
// thread, before any document is read.
std::map<std::string, const SavedType*, std::less<>>& Records() {
    // Built on first use, so it exists however early the first registration comes. The transparent
    // std::less<> lets find take a string_view without making a string.
    static std::map<std::string, const SavedType*, std::less<>> records;
    return records;
}

SavedType MakeScalar(SavedKind kind, const char* name) {
    SavedType t;
    t.kind = kind;
    t.name = name;
    t.module = StandardModule;
    return t;
}

uint64_t& Generation() {
    // Starts at 1 while a description starts at 0, so the first TypeName call builds its text.
    static uint64_t generation = 1;
    return generation;
}

}  // namespace

const std::string& SavedType::TypeName() const {
    if (m_typeNameGeneration == Generation()) return m_typeName;
    std::string text = name;
    if (kind == SavedKind::List || kind == SavedKind::FixedArray) {
        // A list of strings becomes "Vitrel.Std.List`1[[Vitrel.Std.String, Vitrel.Std]]" here, and
        // ", Vitrel.Std" follows below.
        text += "[[" + element->TypeName() + "]]";
    } else if (kind == SavedKind::Dictionary) {
        text += "[[" + key->TypeName() + "],[" + element->TypeName() + "]]";
    }
    text += ", ";
    text += module;
    m_typeName = std::move(text);
    m_typeNameGeneration = Generation();
    return m_typeName;
}

bool SavedType::IsAssignableTo(const SavedType& requested) const {
    // Addresses are compared, not names: a record has one description, in its Slot.
    for (const SavedType* t = this; t != nullptr; t = t->base)
        if (t == &requested) return true;
    return false;
}

void* SavedType::Upcast(void* object, const SavedType& requested) const {
    // The pointer moves one base at a time, as a base part may lie at another address than the
    // whole object. Call this only when IsAssignableTo holds, because a root record has no toBase
    // to step through.
    for (const SavedType* t = this; t != &requested && t != nullptr; t = t->base) object = t->toBase(object);
    return object;
}

const std::string* SavedType::MemberName(int64_t value) const {
    // Where two members share a value, the one registered first gives the name.
    for (const auto& [memberName, memberValue] : members)
        if (memberValue == value) return &memberName;
    return nullptr;
}

const int64_t* SavedType::MemberValue(std::string_view memberName) const {
    for (const auto& [n, value] : members)
        if (n == memberName) return &value;
    return nullptr;
}

const SavedType* SavedType::FindRecord(std::string_view typeName) {
    auto& records = Records();
    auto found = records.find(typeName);
    return found == records.end() ? nullptr : found->second;
}

namespace SavedTypeDetail {

void Registered() { ++Generation(); }

void AddRecord(SavedType& type) {
    Registered();
    auto& records = Records();
    // The old entry is found by address, because registering again may have changed the name it
    // was filed under.
    std::erase_if(records, [&](const auto& entry) { return entry.second == &type; });
    records[type.TypeName()] = &type;
}

const SavedType& Scalar(SavedKind kind) {
    static const SavedType boolType = MakeScalar(SavedKind::Bool, "Vitrel.Std.Boolean");
    static const SavedType int32Type = MakeScalar(SavedKind::Int32, "Vitrel.Std.Int32");
    static const SavedType int64Type = MakeScalar(SavedKind::Int64, "Vitrel.Std.Int64");
    static const SavedType floatType = MakeScalar(SavedKind::Float, "Vitrel.Std.Single");
    static const SavedType doubleType = MakeScalar(SavedKind::Double, "Vitrel.Std.Double");
    static const SavedType stringType = MakeScalar(SavedKind::String, "Vitrel.Std.String");
    switch (kind) {
        case SavedKind::Bool: return boolType;
        case SavedKind::Int32: return int32Type;
        case SavedKind::Int64: return int64Type;
        case SavedKind::Float: return floatType;
        case SavedKind::Double: return doubleType;
        default: return stringType;
    }
}

}  // namespace SavedTypeDetail

}  // namespace Vitrel::Saving
