#pragma once
// Markers for scope-id constants and fields, read by editor tooling to offer
// the known scopes by name. They change nothing at run time.
#include <string>

namespace Corvane::Core {

struct ObjectPoolScopeIDAttribute {
    std::string DebugName;
};
struct ObjectPoolScopeIDHolderAttribute {};
struct ObjectPoolScopeIDDropDownAttribute {};

}  // namespace Corvane::Core
