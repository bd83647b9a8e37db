/*
 * Holds the parts of loading that do not depend on the document's C++ type: the log lines and the
 * setting aside of unreadable text. Load in the header calls them in order: the start line, the
 * stored text, then the document it ended up with.
 */
#include "platform/saving/DataSaver.h"

#include "base/Format.h"
#include "engine/runtime/Debug.h"

namespace Vitrel::Saving {

std::string UnreadableName(const std::string& documentName) { return documentName + ".unreadable"; }

std::string DataSaver::LoggedText(const std::string& text) {
    if (text.size() <= LoggedTextLimit) return text;
    // Cut at the start of a UTF-8 sequence, so the line stays valid text.
    size_t cut = LoggedTextLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    // For a two-byte character that starts at 65535, the byte at 65536 is a continuation, so cut
    // steps back to 65535 and the character is left out whole.
    return Base::Format("{0}\n... (cut: the first {1} of {2} bytes)", text.substr(0, cut), cut, text.size());
}

void DataSaver::LogLoadStart() { Engine::Debug::Log("DataSaver Load"); }

void DataSaver::LogStoredText(const std::optional<std::string>& text) {
    Engine::Debug::Log(text ? LoggedText(*text) : std::string("(no stored text)"));
}

void DataSaver::LogLoaded(bool fromScratch, const std::string& indented) {
    Engine::Debug::Log((fromScratch ? "Progress created from scratch, because save file hasn't been found.\n"
                                    : "Progress loaded.\n") +
                       LoggedText(indented));
}

void DataSaver::KeepUnreadable(const std::exception& error, const std::string& text, DataType dataType,
                               IDataKeeper& dataKeeper) {
    // ToString answers null for a value outside the enumeration, hence the fallback word below.
    const char* name = ToString(dataType);
    Engine::Debug::LogError(Base::Format("DataSaver: the stored {0} document cannot be read ({1}); it is kept aside "
                                         "and the document starts from its defaults",
                                         name ? name : "unknown", error.what()));
    dataKeeper.KeepUnreadable(text, dataType);
}

}  // namespace Vitrel::Saving
