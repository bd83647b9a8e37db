#include "engine/content/ContentValue.h"

#include "engine/content/ContentLocal.h"

#include <cmath>

#include "base/Format.h"

namespace Engine::ContentDetail {

bool ReadInteger(const ContentNode& node, int64_t min, uint64_t max, int64_t& out, ContentReader& reader) {
    if (!node.IsNumber()) {
        reader.Error(std::string("expected a whole number, found ") + ContentNode::KindName(node.kind()));
        return false;
    }
    if (!node.IsInteger()) {
        double d = node.AsDouble();
        if (std::floor(d) != d || d < -9.2e18 || d > 9.2e18) {
            reader.Error(Base::Format("expected a whole number, found {0}", d));
            return false;
        }
    }
    int64_t v = node.AsInteger();
    if (v < min || (v > 0 && static_cast<uint64_t>(v) > max)) {
        reader.Error(Base::Format("{0} is out of range", v));
        return false;
    }
    out = v;
    return true;
}

bool ReadEnum(const ContentNode& node, std::type_index type, int64_t& out, ContentReader& reader) {
    if (node.IsInteger()) {
        out = node.AsInteger();
        return true;
    }
    if (!node.IsString()) {
        reader.Error(std::string("expected an enum name or number, found ") + ContentNode::KindName(node.kind()));
        return false;
    }
    const ContentRegistry::EnumNames* names = ContentRegistry::FindEnum(type);
    if (names) {
        for (const auto& [name, value] : *names)
            if (name == node.AsString()) {
                out = value;
                return true;
            }
    }
    reader.Error(Base::Format("'{0}' is not a value of {1}", node.AsString(), ContentRegistry::EnumTypeName(type)));
    return false;
}

void ReadStruct(const ContentNode& node, std::type_index type, void* object, ContentReader& reader) {
    const ContentTypeInfo* info = ContentRegistry::FindByType(type);
    if (!info) {
        reader.Error(Base::Format("{0} has no registered fields", ContentRegistry::TypeName(type)));
        return;
    }
    ContentRegistry::ReadMembers(*info, object, node, reader);
}

bool StructRemaps(std::type_index type) {
    const ContentTypeInfo* info = ContentRegistry::FindByType(type);
    return info && ContentRegistry::Remaps(*info);
}

void RemapStruct(std::type_index type, void* object, const ContentRemap& remap) {
    const ContentTypeInfo* info = ContentRegistry::FindByType(type);
    if (info && ContentRegistry::Remaps(*info)) ContentRegistry::RemapMembers(*info, object, remap);
}

namespace {
int s_remapCount = 0;  // main thread only, as instantiation is
}

int RemapCount() { return s_remapCount; }
void CountRemap() { ++s_remapCount; }

std::shared_ptr<void> CreateInline(const ContentNode& node, std::type_index declared, const ContentTypeInfo*& info,
                                   ContentReader& reader) {
    if (const ContentNode* type = node.Find("$type")) {
        if (!type->IsString()) {
            reader.Error("\"$type\" must be a type name");
            return nullptr;
        }
        info = ContentRegistry::FindByName(type->AsString());
        if (!info) {
            reader.Error(Base::Format("\"$type\" '{0}' is not a registered type", type->AsString()));
            return nullptr;
        }
    } else {
        info = ContentRegistry::FindByType(declared);
        if (!info) {
            reader.Error(Base::Format("an object without \"$type\" for {0}, which has no registered fields",
                                      ContentRegistry::TypeName(declared)));
            return nullptr;
        }
    }
    if (!info->create) {
        reader.Error(Base::Format("{0} cannot be created from content (abstract or no default constructor)",
                                  info->name));
        return nullptr;
    }
    return info->create();
}

Object* ReadLocal(const ContentNode& node, ContentReader& reader, bool& isNull) {
    isNull = node.IsNull();
    if (isNull) return nullptr;
    const ContentNode* local = node.IsObject() ? node.Find("$local") : nullptr;
    if (!local || !local->IsInteger()) {
        reader.Error("expected null or {\"$local\": id}");
        return nullptr;
    }
    return reader.ResolveLocal(local->AsInteger());
}

void ReportWrongType(std::string_view what, std::type_index declared, ContentReader& reader) {
    reader.Error(Base::Format("'{0}' is not a {1}", what, ContentRegistry::TypeName(declared)));
}

}  // namespace Engine::ContentDetail
