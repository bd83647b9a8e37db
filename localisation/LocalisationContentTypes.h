#pragma once
// Registers the localisation library's authored types (manifests, string
// tables, the manager components). Safe to call more than once.
namespace Corvane::Localisation {

void RegisterContentTypes();

}  // namespace Corvane::Localisation
