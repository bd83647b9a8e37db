#pragma once
// The state of reading one content file: which file, where in it (for
// messages), how references to other content resolve, and which local ids a
// template defines. Every problem is logged naming the file and the member:
//   "Content 'Gameplay/Tuning': m_speed: expected a number, found a string"
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class Asset;
class Object;

class ContentReader {
public:
    explicit ContentReader(std::string file) : m_file(std::move(file)) {}

    const std::string& file() const { return m_file; }
    void Error(std::string_view message);
    void Warning(std::string_view message);
    int errorCount() const { return m_errors; }
    int warningCount() const { return m_warnings; }

    // Names the member or list index being read while it lives.
    class Scope {
    public:
        Scope(ContentReader& reader, std::string_view name);
        Scope(ContentReader& reader, size_t index);
        ~Scope() { m_reader.m_path.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ContentReader& m_reader;
    };

    // The asset a {"$ref": path} names, loading it when needed; null (with
    // an error logged) when it does not resolve.
    std::shared_ptr<Asset> ResolveReference(std::string_view path);

    // Objects and components of the template being read, by local id.
    void DefineLocal(int64_t id, Object* object);
    // The object of a {"$local": id}; null (with an error) when undefined.
    Object* ResolveLocal(int64_t id);
    bool hasLocals() const { return m_localsEnabled; }
    void EnableLocals() { m_localsEnabled = true; }

private:
    std::string Where() const;

    std::string m_file;
    std::vector<std::string> m_path;
    int m_errors = 0;
    int m_warnings = 0;
    bool m_localsEnabled = false;
    std::map<int64_t, Object*> m_locals;
};

}  // namespace Engine
