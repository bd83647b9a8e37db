#pragma once
// The score display option of a running story world: world score or mode
// score. Rows using these are shown only while a classic world runs.
#include <memory>

#include "ui/screens/data/IUISelectItemData.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel::UI::Actions {

// Shared validity: a world runs and its mode is Classic.
class ScoreModeValidator : public AbstractUIAction, public Data::IUISelectItemValidator {
public:
    bool IsValid() override;
};

// Points the row at the running world's score view and follows its index
// changes on whichever world runs then. Each run adds one more handler.
class InitialiseScoreModeAction final : public ScoreModeValidator {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();
};

class ToggleScoreModeAction final : public ScoreModeValidator {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;
    static void RegisterContentType();
};

}  // namespace Vitrel::UI::Actions
