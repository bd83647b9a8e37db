#pragma once
// Where a saved document's text is kept: the start-up contract, seen from
// the saving code.
#include "platform/saving/DataType.h"
#include "shell/startup/ServiceContracts.h"

namespace Vitrel::Saving {

using IDataKeeper = ::Vitrel::IDataKeeper;

// The name a stored text that could not be read is kept under, beside the
// document: "<name>.unreadable".
std::string UnreadableName(const std::string& documentName);

}  // namespace Vitrel::Saving
