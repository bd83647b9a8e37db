#pragma once
// The serializer that keeps nothing: every document writes as the empty
// text and every text reads as no document, so loads give defaults.
#include "platform/saving/ISerializer.h"

namespace Vitrel::Gameplay {

class SerializerNull final : public ISerializer {
public:
    std::string SerializeObject(const Saving::SavedType&, const void*, bool) override { return {}; }
    void* DeserializeObject(const Saving::SavedType&, std::string_view) override { return nullptr; }
};

}  // namespace Vitrel::Gameplay
