#pragma once
// The interface languages the game knows, by language key ("english",
// "arabic", ...). Fixed data: built once by the localisation manager.
#include <map>
#include <string>

#include "localisation/LanguageDetails.h"

namespace Corvane::Localisation {

class LanguageTable {
public:
    // A fresh copy of the 33 records.
    static std::map<std::string, LanguageDetails> Create();
};

}  // namespace Corvane::Localisation
