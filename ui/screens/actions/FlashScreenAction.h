#pragma once
// Plays the full-screen flash: shows the flash object, runs the actions
// before the flash, plays it in or out, and when the flash reports Done
// runs the actions after it (hiding the object first unless told not to).
// Every flash action shares the scene's one flash component.
#include <memory>
#include <vector>

#include "engine/runtime/Ref.h"
#include "ui/screens/framework/AbstractUIAction.h"

namespace Vitrel {
class FlashShower;
}

namespace Vitrel::UI::Actions {

enum class FlashType : int32_t { show = 0, hide = 1 };

class FlashScreenAction final : public AbstractUIAction {
public:
    bool Do(const std::shared_ptr<Data::IUIItemData>& data) override;

    static void RegisterContentType();

    FlashType _flashType = FlashType::show;
    bool _hideObject = true;
    std::vector<std::shared_ptr<AbstractUIAction>> BeforeFlashActions;
    std::vector<std::shared_ptr<AbstractUIAction>> AfterFlashActions;

private:
    void AfterSplash();

    static inline Engine::Ref<FlashShower> _flashShower;
};

}  // namespace Vitrel::UI::Actions
