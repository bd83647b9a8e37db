#pragma once
// An option row: an item that steps through its options without wrapping.
#include <memory>

#include "ui/screens/framework/IUIItemData.h"

namespace Vitrel::UI::Data {

class IUIOptionData;

class IUISelectItemData : public virtual IUIItemData {
public:
    // The option at the current index; null while the index is outside the list.
    virtual std::shared_ptr<IUIOptionData> CurrentOptionData() = 0;
    virtual bool CanNext() = 0;
    virtual bool CanPrev() = 0;
    virtual bool TryNext() = 0;
    virtual bool TryPrev() = 0;
};

// What an option row's value initialiser may also answer: whether the row
// applies here at all (a setting the device lacks hides it).
class IUISelectItemValidator {
public:
    virtual ~IUISelectItemValidator() = default;
    virtual bool IsValid() = 0;
};

}  // namespace Vitrel::UI::Data
