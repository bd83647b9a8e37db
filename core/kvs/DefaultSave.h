#pragma once
// The program-wide save store: "CoreSave.sav" in the persistent data folder
// until start-up switches it to the current profile's own file.
#include <memory>

#include "core/kvs/KeyValueSave.h"

namespace Corvane::Core::KVS {

class DefaultSave final : public KeyValueSave {
public:
    static constexpr const char* SAVE_NAME = "CoreSave";

    // Made, and loaded, on first use.
    static DefaultSave& Instance();
    // Makes a store over fileStream (loading it) the instance; the previous
    // one is dropped without being saved.
    static void SetCustomDefaultSave(std::unique_ptr<IKeyValueSaveFileStream> fileStream);

private:
    explicit DefaultSave(std::unique_ptr<IKeyValueSaveFileStream> fileStream) : KeyValueSave(std::move(fileStream)) {}

    static std::unique_ptr<DefaultSave>& s_instance();
};

}  // namespace Corvane::Core::KVS
