#pragma once
// Registers the game's audio types with the content system: the library
// with its entries and events, the controller template's components and
// the provider asset. Safe to call more than once; the controller calls it
// before it loads its library.
namespace Vitrel::Audio {

void RegisterContentTypes();

}  // namespace Vitrel::Audio
