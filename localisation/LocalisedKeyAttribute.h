#pragma once
// A tag for authored string fields that hold a localisation key, for
// authoring tools to pick such fields out; it does nothing when the game runs.
namespace Corvane::Localisation {

struct LocalisedKeyAttribute {};

}  // namespace Corvane::Localisation
