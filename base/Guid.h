#pragma once
// Random (version 4) GUIDs in their standard text form: 36 lower-case
// characters, hex digits in groups 8-4-4-4-12.
#include <string>

namespace Base {

class Guid {
public:
    static std::string NewGuidText();
};

}  // namespace Base
