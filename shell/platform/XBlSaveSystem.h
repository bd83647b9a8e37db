#pragma once
// Whole saved objects as files "/saves/<name>.save" under the persistent
// data folder, as a console build keeps them. Nothing in this build calls
// it. Names are file names only: a name that could leave the folder is
// refused.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Vitrel {

class XBlSaveSystem {
public:
    static bool Save(const std::string& name, const std::vector<uint8_t>& data);
    // None when the file is missing, cannot be read or the name is refused.
    static std::optional<std::vector<uint8_t>> Load(const std::string& name);
};

}  // namespace Vitrel
