#pragma once
// A list of save values. Outside the save library it can only be stored,
// loaded and written back; its contents are the formatters' business.
#include <memory>
#include <vector>

#include "core/kvs/KVSValue.h"

namespace Corvane::Core::KVS {
class KVSFormatter;
}

namespace Corvane::Core::KVS::Data {

class KVSList final : public IKVSValue, public IKVSTrackModifications {
public:
    static constexpr KVSKind Kind = KVSKind::List;
    int32_t KindNumber() const override { return static_cast<int32_t>(Kind); }

    // True when the list or any list or dictionary nested in it changed.
    bool IsModified() const override;
    // Sets the flag here and on everything nested, all the way down.
    void SetIsModified(bool value) override;

private:
    friend class Corvane::Core::KVS::KVSFormatter;

    std::vector<std::shared_ptr<IKVSValue>> Values;
    bool m_hasModifications = false;
};

// The modification interface of a nested value, or null when it has none.
IKVSTrackModifications* AsTracked(IKVSValue* value);

}  // namespace Corvane::Core::KVS::Data
