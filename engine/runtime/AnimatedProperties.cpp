/*
 * Keeps one process-wide table of accessors that Add fills and Find searches; a Binding points
 * into the table's entries, so it must not be kept across an Add, which can move or replace them.
 */
#include "engine/runtime/AnimatedProperties.h"

#include <vector>

namespace Engine {
namespace {

struct Entry {
    std::string property;
    bool prefix;
    std::type_index type;
    bool (*accepts)(const Component&);
    AnimatedProperties::Getter get;
    AnimatedProperties::Setter set;
};

// Filled at start-up by the modules' registration calls, then only read.
std::vector<Entry>& Table() {
    static std::vector<Entry> table;
    return table;
}

}  // namespace

void AnimatedProperties::Add(std::string property, bool prefix, std::type_index type, Predicate accepts, Getter get,
                             Setter set) {
    for (Entry& e : Table())
        if (e.property == property && e.prefix == prefix && e.type == type) {
            e.accepts = accepts;
            e.get = std::move(get);
            e.set = std::move(set);
            return;
        }
    Table().push_back({std::move(property), prefix, type, accepts, std::move(get), std::move(set)});
}

AnimatedProperties::Binding AnimatedProperties::Find(Component& component, std::string_view property) {
    for (const Entry& e : Table())
        if (!e.prefix && e.property == property && e.accepts(component)) return {&e.get, &e.set, {}};
    // Prefix entries are tried in registration order and need at least one character after the
    // prefix: with "material.", the name "material._Color.a" leaves "_Color.a", while a bare
    // "material." does not match.
    for (const Entry& e : Table())
        if (e.prefix && property.size() > e.property.size() && property.starts_with(e.property) && e.accepts(component))
            return {&e.get, &e.set, property.substr(e.property.size())};
    return {};
}

}  // namespace Engine
