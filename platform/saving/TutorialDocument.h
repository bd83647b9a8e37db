#pragma once
// The tutorial document: each tutorial's id and whether it was completed.
#include <map>
#include <string>

namespace Vitrel::Saving {

using TutorialDocument = std::map<std::string, bool>;

}  // namespace Vitrel::Saving
