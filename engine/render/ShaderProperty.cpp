/*
 * Interns property names in one process-wide table; both directions of lookup take the same mutex,
 * so they see the map and the vector in step.
 */
#include "engine/render/ShaderProperty.h"

#include <mutex>
#include <unordered_map>
#include <vector>

namespace Engine {
namespace {
struct Table {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
};
Table& GetTable() {
    static Table s_table;
    return s_table;
}
}  // namespace

int ShaderProperty::PropertyToID(std::string_view name) {
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    auto it = t.ids.find(std::string(name));
    if (it != t.ids.end()) return it->second;
    // The next id is the current name count, so ids run 0, 1, 2 and index straight into `names`;
    // removing an entry would break that.
    int id = static_cast<int>(t.names.size());
    t.names.emplace_back(name);
    t.ids.emplace(std::string(name), id);
    return id;
}

std::string ShaderProperty::Name(int id) {
    Table& t = GetTable();
    std::lock_guard lock(t.mutex);
    return id >= 0 && id < static_cast<int>(t.names.size()) ? t.names[id] : std::string();
}

}  // namespace Engine
