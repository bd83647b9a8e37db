/*
 * Converts a payload description between a JSON object and typed fields. CreateFromDataTree hands
 * out an object only after all seven members were read, and ToDataTree writes them under the same
 * names, so the two must change together. ToString leaves out CRC and Version.
 */
#include "backend/PayloadDescription.h"

#include "backend/Helpers.h"
#include "backend/ZephronLogID.h"
#include "base/Format.h"
#include "core/Log.h"
#include "core/json/JSON.h"

namespace Corvane::Zephron {

std::shared_ptr<PayloadDescription> PayloadDescription::CreateFromDataTree(const Core::JSONObject& dataTree) {
    // Logged ahead of the checks, so a tree that is then rejected is passed to the log too.
    Core::Log::Verbose(LogID::ZEPHRON(), "{0}", Core::JSON::Serialise(Core::JSONValue(dataTree)));
    auto description = std::make_shared<PayloadDescription>();
    int64_t crc = 0;
    // The chain stops at the first member that fails, and the partly filled description is
    // dropped.
    if (!Helpers::TryGetTypedValue(dataTree, "guid", description->GUID) ||
        !Helpers::TryGetTypedValue(dataTree, "id", description->ID) ||
        !Helpers::TryGetTypedValue(dataTree, "url", description->URL) ||
        !Helpers::TryGetTypedValue(dataTree, "hash", description->Hash) ||
        !Helpers::TryGetTypedValue(dataTree, "alias", description->Alias) ||
        !Helpers::TryGetTypedValue(dataTree, "crc", crc) ||
        !Helpers::TryGetTypedValue(dataTree, "version", description->Version))
        return nullptr;
    // Read as 64 bits because a CRC above 2147483647 does not fit a signed 32-bit number; the cast
    // maps 4294967301 to 5.
    description->CRC = static_cast<uint32_t>(crc);
    return description;
}

Core::JSONObject PayloadDescription::ToDataTree() const {
    Core::JSONObject tree;
    tree.Set("guid", GUID);
    tree.Set("id", ID);
    tree.Set("url", URL);
    tree.Set("hash", Hash);
    tree.Set("alias", Alias);
    tree.Set("crc", CRC);
    tree.Set("version", Version);
    return tree;
}

std::string PayloadDescription::ToString() const {
    return Base::Format("[PayloadDescription: GUID={0}, Alias={1}, URL={2}, Hash={3}, ID={4}]", GUID, Alias, URL, Hash,
                        ID);
}

}  // namespace Corvane::Zephron
