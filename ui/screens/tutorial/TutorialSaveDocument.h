#pragma once
// The "tutorialSave" document in memory: each tutorial id recorded, with
// whether it is completed, in the order of first recording (the ids read
// from the stored document first). Saved as a dictionary from string to
// boolean, its members in that order.
#include <string>

#include "core/collections/InsertionOrderedMap.h"
#include "platform/saving/SavedType.h"

namespace Vitrel::Tutorial {

using TutorialSaveDocument = Corvane::Core::Collections::InsertionOrderedMap<std::string, bool>;

}  // namespace Vitrel::Tutorial

namespace Vitrel::Saving::SavedTypeDetail {

// The same saved form as a std::map of the same types ("Vitrel.Std.Dictionary`2"),
// walked in insertion order.
template <>
struct Describe<Vitrel::Tutorial::TutorialSaveDocument> {
    static const SavedType& Get() {
        static const SavedType type = [] {
            using Map = Vitrel::Tutorial::TutorialSaveDocument;
            SavedType t;
            t.kind = SavedKind::Dictionary;
            t.name = "Vitrel.Std.Dictionary`2";
            t.key = &Describe<std::string>::Get();
            t.element = &Describe<bool>::Get();
            t.size = [](const void* c) { return static_cast<const Map*>(c)->size(); };
            t.clear = [](void* c) { static_cast<Map*>(c)->Clear(); };
            t.each = [](const void* c, void* context, SavedType::Visit visit) {
                for (const auto& [k, v] : *static_cast<const Map*>(c)) visit(context, &k, &v);
            };
            t.emplace = [](void* c, const void* k) -> void* {
                auto* map = static_cast<Map*>(c);
                const auto& key = *static_cast<const std::string*>(k);
                map->TryAdd(key, false);
                return const_cast<bool*>(map->Find(key));
            };
            t.create = []() -> void* { return new Map(); };
            t.destroy = [](void* c) { delete static_cast<Map*>(c); };
            return t;
        }();
        return type;
    }
};

}  // namespace Vitrel::Saving::SavedTypeDetail
