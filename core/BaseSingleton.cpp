/*
 * Text helpers for the singleton templates, which turn type names and object lists into readable
 * names.
 */
#include "core/BaseSingleton.h"

namespace Corvane::Core::SingletonDetail {

std::string ShortName(const std::string& qualified) {
    // The last separator counts, so "A::B::C" gives "C"; a name without one is returned whole.
    size_t colon = qualified.rfind("::");
    return colon == std::string::npos ? qualified : qualified.substr(colon + 2);
}

std::string JoinObjectNames(const std::vector<Engine::GameObject*>& objects) {
    std::string out;
    for (size_t i = 0; i < objects.size(); ++i) {
        if (i) out += ", ";
        // A null object still takes its place in the list: a, null, b gives "a, , b".
        out += objects[i] ? objects[i]->name() : std::string();
    }
    return out;
}

}  // namespace Corvane::Core::SingletonDetail

#include "core/SimpleSingleton.h"

namespace Corvane::Core::SingletonDetail {

std::string DottedName(const std::type_info& type) {
    std::string name = Engine::ComponentType::Demangle(type);
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        // The extra step skips the second colon, so "A::B" gives "A.B"; a single colon is copied.
        if (name[i] == ':' && i + 1 < name.size() && name[i + 1] == ':') {
            out.push_back('.');
            ++i;
        } else {
            out.push_back(name[i]);
        }
    }
    return out;
}

}  // namespace Corvane::Core::SingletonDetail
