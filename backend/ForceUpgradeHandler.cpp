#include "backend/ForceUpgradeHandler.h"

namespace Corvane::Zephron {

ForceUpgradeHandler::ForceUpgradeHandler(AlertFactory makeAlert, UrlOpener openURL)
    : m_makeAlert(std::move(makeAlert)), m_openURL(std::move(openURL)) {}

Base::Task<RequestManager::ErrorResponses> ForceUpgradeHandler::ConsumeAsync(Error) {
    if (!m_alertView && m_makeAlert) {
        m_alertView = m_makeAlert();
        if (m_alertView) m_alertView->ButtonPressed.Add([this](int index) { OnButtonPressed(index); });
    }
    if (m_alertView && !m_alertView->IsVisible()) m_alertView->ShowAlways(m_title, m_body, m_button);
    return Base::Task<RequestManager::ErrorResponses>::FromResult(RequestManager::ErrorResponses::Fatal);
}

void ForceUpgradeHandler::OnButtonPressed(int) {
    if (m_openURL) m_openURL(m_url);
}

}  // namespace Corvane::Zephron
