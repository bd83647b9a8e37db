/*
 * Keeps the one DefaultSave in a function-local static pointer, which Instance fills on first use
 * and SetCustomDefaultSave replaces, so references obtained earlier from Instance end with the
 * replacement.
 */
#include "core/kvs/DefaultSave.h"

#include "core/kvs/KeyValueSaveFileStream.h"

namespace Corvane::Core::KVS {

std::unique_ptr<DefaultSave>& DefaultSave::s_instance() {
    static std::unique_ptr<DefaultSave> instance;
    return instance;
}

DefaultSave& DefaultSave::Instance() {
    auto& instance = s_instance();
    // The constructor is private, so make_unique could not call it.
    if (!instance) instance.reset(new DefaultSave(std::make_unique<KeyValueSaveFileStream>(SAVE_NAME)));
    return *instance;
}

void DefaultSave::SetCustomDefaultSave(std::unique_ptr<IKeyValueSaveFileStream> fileStream) {
    // Built first: if it raises, the previous instance stays.
    std::unique_ptr<DefaultSave> replacement(new DefaultSave(std::move(fileStream)));
    s_instance() = std::move(replacement);
}

}  // namespace Corvane::Core::KVS
