#pragma once
// The JSON form of the saved documents. Every object, the document and each
// dictionary inside it, opens with a "$type" member naming its type
// (SavedType.h); lists and arrays are plain arrays; a record's members are
// its saved fields, in declaration order, under their own names. Floats are
// written in their shortest round-trip text with at least one decimal
// (1.0, 0.5), enumerations as numbers, except as dictionary keys, which
// take the member name.
//
// Reading accepts the same form: "$type" picks the record to build, which
// must be the requested one or derived from it; members that name no field
// are skipped; fields without a member keep their constructor value; the
// text null gives no object. Anything else that does not fit (not JSON, an
// unknown "$type", a type of the wrong kind) throws Base::FormatException
// before a field is read into the caller's hands.
//
// Stateless: one instance serves every document.
#include "platform/saving/ISerializer.h"

namespace Vitrel::Gameplay {

class SerializerJson final : public ISerializer {
public:
    std::string SerializeObject(const Saving::SavedType& type, const void* object, bool indented) override;
    void* DeserializeObject(const Saving::SavedType& type, std::string_view str) override;
};

}  // namespace Vitrel::Gameplay
