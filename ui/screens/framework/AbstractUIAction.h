#pragma once
// The base of every authored UI action: one shared asset per action, run by
// the ordered action lists of screens, items and other actions. Each action
// reaches the running game through the one shared actions context and runs
// only on the platforms its flag set names.
#include <memory>

#include "core/PlatformUtility.h"
#include "engine/content/Asset.h"

namespace Vitrel::UI::Data {
class IUIItemData;
}

namespace Vitrel::UI::Actions {

class UIActionsContext;

class AbstractUIAction : public Engine::DataAsset {
public:
    using Platform = Corvane::Core::PlatformUtility::Platform;

    // Runs the action on behalf of `data` (the item whose list runs, or null).
    // The base does nothing and answers whether the action runs on this
    // platform; lists ignore the answer.
    virtual bool Do(const std::shared_ptr<Data::IUIItemData>& data);

    const std::shared_ptr<UIActionsContext>& Context() const { return _context; }
    Platform EnabledPlatformFlags() const { return m_enabledPlatformFlags; }
    bool Migrated() const { return m_migrated; }

    // The authored fields every action shares ("Vitrel.UI.Actions.AbstractUIAction");
    // concrete actions read them first with `.Base<AbstractUIAction>()`.
    static void RegisterContentType();

protected:
    AbstractUIAction() = default;

    // Whether the flag set holds the running platform's bit (Android).
    bool IsEnabledOnPlatform() const;

    std::shared_ptr<UIActionsContext> _context;
    Platform m_enabledPlatformFlags = Platform::Everything;
    // The per-platform switches the flag set replaced; read only by the migration.
    bool _disabledOnPc = false;
    bool _disabledOnPs4 = false;
    bool _disabledOnXBox = false;
    bool _disabledOnNintendo = false;
    bool m_migrated = false;

    friend void MigratePlatformFlags(AbstractUIAction& action);
};

// Folds the older per-platform switches into the flag set, once. The
// authoring tool runs it when it validates an action asset; the game never does.
void MigratePlatformFlags(AbstractUIAction& action);

}  // namespace Vitrel::UI::Actions
