/*
 * Splits the semicolon-separated group text of bindings and masks and matches one against the
 * other. The text is parsed anew on each call, so an edit to `groups` takes effect at once.
 */
#include "engine/input/InputBinding.h"

#include "engine/input/InputControlPath.h"

namespace Engine {

std::vector<std::string> SplitGroups(std::string_view groups) {
    std::vector<std::string> out;
    size_t start = 0;
    // `<=` lets `start` reach the end, where the empty rest is dropped: "a;;b" gives "a" from 0,
    // nothing at 2 and "b" from 3, then `start` becomes 5 and the loop ends.
    while (start <= groups.size()) {
        size_t end = groups.find(';', start);
        if (end == std::string_view::npos) end = groups.size();
        if (end > start) out.emplace_back(groups.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

bool InputBinding::HasGroup(std::string_view group) const {
    for (const std::string& g : SplitGroups(groups))
        if (g == group) return true;
    return false;
}

std::vector<std::string> InputBinding::GroupList() const { return SplitGroups(groups); }

std::string InputBinding::ToDisplayString() const {
    return InputControlPath::ToHumanReadableString(effectivePath());
}

InputBindingMask InputBindingMask::MaskByGroups(const std::vector<std::string>& groups) {
    InputBindingMask mask;
    for (const std::string& g : groups) {
        // A list of only empty names therefore yields the empty mask, which matches every binding.
        if (g.empty()) continue;
        if (!mask.groups.empty()) mask.groups += ';';
        mask.groups += g;
    }
    return mask;
}

bool InputBindingMask::Matches(const InputBinding& binding) const {
    if (IsEmpty()) return true;
    for (const std::string& g : SplitGroups(groups))
        if (binding.HasGroup(g)) return true;
    return false;
}

}  // namespace Engine
