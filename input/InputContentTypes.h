#pragma once
// The authored types of the input service: the rumble table and the
// component that hands engine players to their variants.
namespace Vitrel::Input {

void RegisterInputContentTypes();

}  // namespace Vitrel::Input
