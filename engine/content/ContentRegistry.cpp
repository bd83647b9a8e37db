/*
 * Stores the description of each registered content type and enum, and uses the type descriptions
 * to fill objects from parsed nodes and to re-point references after a clone. Objects are handled
 * as void*, so walking from a type to its bases goes hand in hand with casting the pointer through
 * toBase. Type lookups first make sure the engine's types are registered; Add does not, so it can
 * be called from within that registration. The tables are shared by the whole process.
 */
#include "engine/content/ContentRegistry.h"

#include <cxxabi.h>

#include <cstdlib>
#include <mutex>
#include <unordered_map>

#include "base/Format.h"
#include "engine/content/ContentNode.h"
#include "engine/content/ContentReader.h"
#include "engine/content/EngineContentTypes.h"
#include "engine/runtime/Component.h"

namespace Engine {
namespace {

// byName owns the entries and byType only points at them, which is why Add refills an entry in
// place and never frees one. std::less<> allows lookup by string_view without building a string.
struct Tables {
    std::map<std::string, std::unique_ptr<ContentTypeInfo>, std::less<>> byName;
    std::unordered_map<std::type_index, ContentTypeInfo*> byType;
    std::unordered_map<std::type_index, std::pair<std::string, ContentRegistry::EnumNames>> enums;
};

Tables& Registry() {
    static Tables s_tables;
    return s_tables;
}

// The engine's own types are registered before the first lookup.
void EnsureEngineTypes() {
    static std::once_flag s_once;
    std::call_once(s_once, RegisterEngineContentTypes);
}

// Instantiate re-points the registered local-reference fields of each
// copied component; components of unregistered classes have none.
void RepointRegisteredFields(Component& copy, const CloneMap& map) {
    const ContentTypeInfo* info = ContentRegistry::FindByType(typeid(copy));
    if (!info || !info->componentFromObject) return;
    // The cast to Object* comes before the conversion to void*, because componentFromObject
    // expects exactly that address and a void* cannot be adjusted afterwards.
    if (void* typed = info->componentFromObject(static_cast<Object*>(&copy)))
        ContentRegistry::RemapMembers(*info, typed, map);
}

const ContentField* FindField(const ContentTypeInfo& info, std::string_view name) {
    for (const ContentField& f : info.fields)
        if (f.name == name) return &f;
    return nullptr;
}

}  // namespace

ContentTypeInfo& ContentRegistry::Add(std::string_view name, std::type_index type) {
    // Fields to re-point exist from the first registration on.
    static std::once_flag s_hook;
    std::call_once(s_hook, [] { Object::SetCloneReferenceHook(&RepointRegisteredFields); });
    Tables& t = Registry();
    auto it = t.byName.find(name);
    if (it == t.byName.end()) it = t.byName.emplace(std::string(name), std::make_unique<ContentTypeInfo>()).first;
    ContentTypeInfo& info = *it->second;
    // A name that moves to another class drops the old class's link: if "Bat" was registered for A
    // and now for B, FindByType(A) must not return B's description.
    if (info.type != typeid(void) && info.type != type) t.byType.erase(info.type);
    // Clearing in place keeps pointers from earlier lookups valid, though they now see the new
    // entry.
    info = ContentTypeInfo{};
    info.name = std::string(name);
    info.type = type;
    t.byType[type] = &info;
    return info;
}

const ContentTypeInfo* ContentRegistry::FindByName(std::string_view name) {
    EnsureEngineTypes();
    Tables& t = Registry();
    auto it = t.byName.find(name);
    return it == t.byName.end() ? nullptr : it->second.get();
}

const ContentTypeInfo* ContentRegistry::FindByType(std::type_index type) {
    EnsureEngineTypes();
    Tables& t = Registry();
    auto it = t.byType.find(type);
    return it == t.byType.end() ? nullptr : it->second;
}

std::vector<const ContentTypeInfo*> ContentRegistry::All() {
    EnsureEngineTypes();
    std::vector<const ContentTypeInfo*> all;
    for (const auto& [name, info] : Registry().byName) all.push_back(info.get());
    return all;
}

// Null both for a type without a base and for a base that is not registered; either ends the walks
// below.
const ContentTypeInfo* ContentRegistry::BaseOf(const ContentTypeInfo& info) {
    return info.baseType ? FindByType(*info.baseType) : nullptr;
}

bool ContentRegistry::IsA(const ContentTypeInfo& info, std::type_index type) {
    for (const ContentTypeInfo* i = &info; i; i = BaseOf(*i))
        if (i->type == type) return true;
    return false;
}

void ContentRegistry::AddEnum(std::type_index type, std::string_view name, EnumNames names) {
    Registry().enums[type] = {std::string(name), std::move(names)};
}

const ContentRegistry::EnumNames* ContentRegistry::FindEnum(std::type_index type) {
    Tables& t = Registry();
    auto it = t.enums.find(type);
    return it == t.enums.end() ? nullptr : &it->second.second;
}

std::string ContentRegistry::EnumTypeName(std::type_index type) {
    Tables& t = Registry();
    auto it = t.enums.find(type);
    return it == t.enums.end() ? TypeName(type) : it->second.first;
}

void ContentRegistry::ReadMembers(const ContentTypeInfo& info, void* object, const ContentNode& node,
                                  ContentReader& reader) {
    // Nothing is read and no afterRead hook runs in this case.
    if (!node.IsObject()) {
        reader.Error(Base::Format("expected an object for a {0}, found {1}", info.name,
                                  ContentNode::KindName(node.kind())));
        return;
    }
    const auto& names = node.MemberNames();
    for (size_t m = 0; m < names.size(); ++m) {
        const std::string& member = names[m];
        if (member == "$type" || member == "$id") continue;
        // Derived fields first, so a derived type may hide a base field.
        void* target = object;
        const ContentField* field = nullptr;
        // The pointer moves along with the type. For a member found only in the base, the first
        // pass misses and casts target to the base, and the second finds the field, whose read
        // function expects a base pointer.
        for (const ContentTypeInfo* i = &info; i && !field; i = BaseOf(*i)) {
            field = FindField(*i, member);
            if (!field) target = i->toBase ? i->toBase(target) : target;
        }
        if (!field) {
            reader.Warning(Base::Format("unknown member '{0}' of {1} is ignored", member, info.name));
            continue;
        }
        ContentReader::Scope scope(reader, member);
        field->read(target, node.Items()[m], reader);
    }
    // Hooks run base first, as a base's derived values may feed the type's own.
    std::vector<std::pair<const ContentTypeInfo*, void*>> chain;
    void* target = object;
    for (const ContentTypeInfo* i = &info; i; i = BaseOf(*i)) {
        chain.emplace_back(i, target);
        if (!i->toBase) break;
        target = i->toBase(target);
    }
    // The chain was gathered from derived to base, so it is run backwards. Hooks also run when
    // single members failed, so they may meet values that were not read.
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        if (it->first->afterRead) it->first->afterRead(it->second, reader);
}

bool ContentRegistry::Remaps(const ContentTypeInfo& info) {
    for (const ContentTypeInfo* i = &info; i; i = BaseOf(*i))
        if (i->remaps) return true;
    return false;
}

void ContentRegistry::RemapMembers(const ContentTypeInfo& info, void* object, const ContentRemap& remap) {
    void* target = object;
    for (const ContentTypeInfo* i = &info; i; i = BaseOf(*i)) {
        // remap is empty for members that hold no local reference, and calling an empty
        // std::function would throw.
        for (const ContentField& f : i->fields)
            if (f.remap) f.remap(target, remap);
        if (!i->toBase) break;
        target = i->toBase(target);
    }
}

std::string ContentRegistry::TypeName(std::type_index type) {
    if (const ContentTypeInfo* info = FindByType(type)) return info->name;
    int status = 0;
    // The result is a malloc'd buffer, or null on failure, when the raw name is used instead; free
    // accepts both. "N6Engine6ObjectE" becomes "Engine::Object".
    char* demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    std::string result = status == 0 && demangled ? demangled : type.name();
    std::free(demangled);
    return result;
}

}  // namespace Engine
