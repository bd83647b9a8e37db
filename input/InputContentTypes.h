#pragma once
// The authored types of the input service: the rumble table.
namespace Vitrel::Input {

void RegisterInputContentTypes();

}  // namespace Vitrel::Input
