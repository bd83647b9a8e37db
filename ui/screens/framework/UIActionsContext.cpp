/*
 * Backs the context that UI actions work through: it checks and stores what start-up supplies and
 * hands out reactive strings. Localize is static, so a caller without a context takes the same
 * path as one whose context has no localizer, and the source is chosen afresh on each call.
 */
#include "ui/screens/framework/UIActionsContext.h"

#include <mutex>
#include <typeinfo>

#include "base/Exceptions.h"
#include "core/Log.h"
#include "engine/content/ContentType.h"
#include "ui/screens/framework/IUIManager.h"
#include "ui/screens/framework/LogID.h"
#include "ui/screens/framework/TranslatedRxLocale.h"

namespace Vitrel::UI::Actions {

void UIActionsContext::SetUiManager(::Vitrel::IUIManager* manager,
                                    std::shared_ptr<::Vitrel::IDeepLinkingHandler> deepLinkingHandler) {
    // The check comes before both assignments, so a refused manager leaves the earlier manager and
    // handler in place. Null passes it and clears the stored manager.
    auto* screens = dynamic_cast<Mirel::UI::IUIManager*>(manager);
    if (manager && !screens) {
        // Through a reference typeid reports the concrete class, which is what the message should
        // name.
        const ::Vitrel::IUIManager& given = *manager;
        throw Base::ArgumentException(
            Base::Format("The actions context needs the screen stack, not {0}", typeid(given).name()));
    }
    m_manager = screens;
    m_deepLinkingHandler = std::move(deepLinkingHandler);
}

std::shared_ptr<Mirel::Localization::IRxLocale> UIActionsContext::GetLocalizedArgValue(const std::string&,
                                                                                      Data::UIArg) const {
    Corvane::Core::Log::Error(LogID::UI(),
                              "Old localisation is removed! If you see this error, fix whatever that is still using this!");
    return nullptr;
}

std::shared_ptr<Mirel::Localization::IRxLocale> UIActionsContext::Localize(const UIActionsContext* context,
                                                                           const std::string& key,
                                                                           std::vector<Base::FormatArg> args) {
    if (context && context->m_localizer) return context->m_localizer->Get(key, std::move(args));
    return TranslatedRxLocale::Create(key, std::move(args));
}

void UIActionsContext::RegisterContentType() {
    // Repeated or concurrent calls register once; latecomers wait until the first has finished.
    static std::once_flag s_once;
    // Nothing of the context is authored.
    std::call_once(s_once, [] { Engine::ContentType<UIActionsContext>("Vitrel.UI.Actions.UIActionsContext"); });
}

}  // namespace Vitrel::UI::Actions
