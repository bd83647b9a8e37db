#pragma once
// One screen instance as an action opens it: what it shows and how it stacks
// over the screen below. Compared by identity wherever it keys something.
#include <memory>

#include "ui/screens/framework/IUIControllerData.h"
#include "ui/screens/framework/ModalType.h"

namespace Mirel::UI::Data {

class IUIScreenData {
public:
    virtual ~IUIScreenData() = default;
    virtual std::shared_ptr<IUIControllerData> Content() const = 0;
    virtual bool IsModal() const = 0;
    virtual ::Mirel::UI::Data::ModalType ModalType() const = 0;
};

}  // namespace Mirel::UI::Data
