#pragma once
// Authored log lines: an information line and an error line.
#include <memory>
#include <string>

#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

class LogAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    std::string _message;
};

class ErrorAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();

    std::string _message;
};

}  // namespace Vitrel::UI::Actions
