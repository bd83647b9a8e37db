/*
 * Turns the current reading position into message prefixes and keeps the table of local ids for
 * one content file. Scopes push a segment when made and pop it when destroyed, so they must nest
 * strictly; errors and warnings are counted and logged with the joined path. Ids are defined first
 * and resolved later, once local references are enabled.
 */
#include "engine/content/ContentReader.h"

#include "base/Format.h"
#include "engine/content/ContentLog.h"
#include "engine/content/Resources.h"

namespace Engine {

ContentReader::Scope::Scope(ContentReader& reader, std::string_view name) : m_reader(reader) {
    m_reader.m_path.emplace_back(name);
}

ContentReader::Scope::Scope(ContentReader& reader, size_t index) : m_reader(reader) {
    m_reader.m_path.push_back(Base::Format("[{0}]", index));
}

std::string ContentReader::Where() const {
    std::string where = "Content '" + m_file + "'";
    if (m_path.empty()) return where;
    where += ": ";
    for (size_t i = 0; i < m_path.size(); ++i) {
        // Index segments attach without a dot: "root", "m_points", "[2]" gives root.m_points[2].
        if (i > 0 && m_path[i][0] != '[') where += '.';
        where += m_path[i];
    }
    return where;
}

void ContentReader::Error(std::string_view message) {
    ++m_errors;
    ContentLog::Error(Where() + ": " + std::string(message));
}

void ContentReader::Warning(std::string_view message) {
    ++m_warnings;
    ContentLog::Warning(Where() + ": " + std::string(message));
}

std::shared_ptr<Asset> ContentReader::ResolveReference(std::string_view path) {
    std::string problem;
    std::shared_ptr<Asset> asset = Resources::LoadReferenced(path, problem);
    if (!asset) Error(Base::Format("reference '{0}' does not resolve: {1}", path, problem));
    return asset;
}

void ContentReader::DefineLocal(int64_t id, Object* object) {
    // The first definition of an id stays in force, so references to it still resolve after the
    // error.
    if (m_locals.count(id)) {
        Error(Base::Format("local id {0} is used twice", id));
        return;
    }
    m_locals[id] = object;
}

Object* ContentReader::ResolveLocal(int64_t id) {
    if (!m_localsEnabled) {
        Error(Base::Format("local reference {0} outside a template", id));
        return nullptr;
    }
    auto it = m_locals.find(id);
    if (it == m_locals.end()) {
        Error(Base::Format("local reference {0} names no object or component of this template", id));
        return nullptr;
    }
    return it->second;
}

}  // namespace Engine
