/*
 * Checks authored binding records and builds live maps from them. CheckBindingRecord returns a
 * problem text, or an empty string when the record is usable; BuildActionMaps does no checking
 * itself, so records have to pass the check first.
 */
#include "engine/input/InputActionMapRecord.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputControlPath.h"

namespace Engine {
namespace {

struct CompositeKind {
    std::string_view name;
    std::array<std::string_view, 4> parts;  // unused slots are empty
};

// Part names must match the ones InputAction::Evaluate compares against, as it ignores a part with
// any other name.
constexpr CompositeKind kComposites[] = {
    {"2DVector", {"up", "down", "left", "right"}},
    {"1DAxis", {"negative", "positive", {}, {}}},
};

const CompositeKind* FindComposite(std::string_view name) {
    for (const CompositeKind& k : kComposites)
        if (k.name == name) return &k;
    return nullptr;
}

std::string CheckPath(const std::string& path) {
    InputControlPath parsed;
    if (InputControlPath::TryParse(path, parsed)) return {};
    return "'" + path + "' is not a control path of the form \"<Layout>/control\"";
}

}  // namespace

std::string CheckBindingRecord(const InputBindingRecord& b) {
    // Equal emptiness means both fields are set or neither is. A path "<Keyboard>/space" with no
    // composite compares false with true and passes.
    if (b.path.empty() == b.composite.empty())
        return "a binding has either a \"path\" or a \"composite\" with \"parts\"";
    if (!b.path.empty()) {
        if (!b.parts.empty()) return "only a composite binding has \"parts\"";
        return CheckPath(b.path);
    }
    const CompositeKind* kind = FindComposite(b.composite);
    if (!kind) return "'" + b.composite + "' is not a composite (\"2DVector\" or \"1DAxis\")";
    if (b.parts.empty()) return "the composite '" + b.composite + "' has no parts";
    for (const InputBindingPartRecord& part : b.parts) {
        // An empty name is rejected before the search, because the unused slots of "1DAxis" are
        // empty strings and would match it.
        if (part.name.empty() ||
            std::find(kind->parts.begin(), kind->parts.end(), part.name) == kind->parts.end())
            return "'" + part.name + "' is not a part of a " + b.composite;
        if (std::string problem = CheckPath(part.path); !problem.empty()) return problem;
    }
    return {};
}

void BuildActionMaps(InputActionAsset& asset, const std::vector<InputActionMapRecord>& maps) {
    // Disables and drops the old maps first, so pointers to their actions must not be kept across
    // a rebuild.
    asset.RemoveAllActionMaps();
    for (const InputActionMapRecord& m : maps) {
        InputActionMap& map = asset.AddActionMap(m.name);
        for (const InputActionRecord& a : m.actions) {
            InputAction& action = map.AddAction(a.name, a.type);
            for (const InputBindingRecord& b : a.bindings) {
                if (b.composite.empty()) {
                    InputBinding binding;
                    binding.path = b.path;
                    binding.groups = b.groups;
                    binding.interaction = b.interaction;
                    binding.scale = b.scale;
                    action.AddBinding(std::move(binding));
                    continue;
                }
                // The nested parts are flattened here: AddCompositeBinding writes the header and
                // then the parts in record order. The record's scale is not passed on, since it
                // applies to plain bindings only.
                std::vector<std::pair<std::string, std::string>> parts;
                for (const InputBindingPartRecord& p : b.parts) parts.emplace_back(p.name, p.path);
                action.AddCompositeBinding(b.composite, parts, b.groups, b.interaction);
            }
        }
    }
}

}  // namespace Engine
