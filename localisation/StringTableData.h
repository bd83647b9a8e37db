#pragma once
// One language's strings from one source: UPPER_SNAKE keys to texts that may
// hold composite-format placeholders ("{0}") and rich-text markup.
#include <string>
#include <utility>
#include <vector>

#include "engine/content/Asset.h"

namespace Corvane::Localisation {

struct StringTableEntry {
    std::string Key;
    std::string Value;

    StringTableEntry() = default;
    StringTableEntry(std::string key, std::string value) : Key(std::move(key)), Value(std::move(value)) {}
};

namespace Definitions {

class StringTableData : public Engine::DataAsset {
public:
    std::vector<StringTableEntry> Strings;
};

}  // namespace Definitions
}  // namespace Corvane::Localisation
