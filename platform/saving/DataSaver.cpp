#include "platform/saving/DataSaver.h"

#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Vitrel::Saving {

std::string UnreadableName(const std::string& documentName) { return documentName + ".unreadable"; }

void DataSaver::LogLoadStart() { Engine::Debug::Log("DataSaver Load"); }

void DataSaver::LogStoredText(const std::optional<std::string>& text) {
    Engine::Debug::Log(text ? *text : std::string("(no stored text)"));
}

void DataSaver::LogLoaded(bool fromScratch, const std::string& indented) {
    Engine::Debug::Log((fromScratch ? "Progress created from scratch, because save file hasn't been found.\n"
                                    : "Progress loaded.\n") +
                       indented);
}

void DataSaver::KeepUnreadable(const std::exception& error, const std::string& text, DataType dataType,
                               IDataKeeper& dataKeeper) {
    const char* name = ToString(dataType);
    Engine::Debug::LogError(Base::Format("DataSaver: the stored {0} document cannot be read ({1}); it is kept aside "
                                         "and the document starts from its defaults",
                                         name ? name : "unknown", error.what()));
    dataKeeper.KeepUnreadable(text, dataType);
}

}  // namespace Vitrel::Saving
