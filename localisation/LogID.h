#pragma once
// The localisation library's log category.

namespace Corvane::Localisation {

struct LogID {
    static int LOCALISATION();
};

}  // namespace Corvane::Localisation
