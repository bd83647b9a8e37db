/*
 * Answers an error code with an upgrade alert that is created on first use, kept and shown again
 * when needed, and whose button opens a URL.
 */
#include "backend/ForceUpgradeHandler.h"

#include "backend/NativeAlertView.h"
#include "engine/content/ContentType.h"
#include "engine/runtime/Application.h"

namespace Corvane::Zephron {

// Nothing is built here: gameObject() is called only when the factory first runs.
ForceUpgradeHandler::ForceUpgradeHandler()
    : ForceUpgradeHandler([this] { return std::make_unique<NativeAlertView>(gameObject()); },
                          [](const std::string& url) { Engine::Application::OpenURL(url); }) {}

ForceUpgradeHandler::ForceUpgradeHandler(AlertFactory makeAlert, UrlOpener openURL)
    : m_makeAlert(std::move(makeAlert)), m_openURL(std::move(openURL)) {}

Base::Task<RequestManager::ErrorResponses> ForceUpgradeHandler::ConsumeAsync(Error) {
    if (!m_alertView && m_makeAlert) {
        m_alertView = m_makeAlert();
        // Subscribed only on creation, so showing the alert again does not make one press open the
        // page twice.
        if (m_alertView) m_alertView->ButtonPressed.Add([this](int index) { OnButtonPressed(index); });
    }
    // The texts come through virtual getters at each showing, so overrides and later setter calls
    // count.
    if (m_alertView && !m_alertView->IsVisible()) m_alertView->ShowAlways(Title(), Body(), Button());
    // Fatal is returned even when no alert could be made.
    return Base::Task<RequestManager::ErrorResponses>::FromResult(RequestManager::ErrorResponses::Fatal);
}

void ForceUpgradeHandler::OnButtonPressed(int) {
    if (m_openURL) m_openURL(URL());
}

void ForceUpgradeHandler::RegisterContent() {
    Engine::ContentType<ForceUpgradeHandler>("Corvane.Zephron.ForceUpgradeHandler")
        .Field("m_title", &ForceUpgradeHandler::m_title)
        .Field("m_body", &ForceUpgradeHandler::m_body)
        .Field("m_button", &ForceUpgradeHandler::m_button)
        .Field("m_url", &ForceUpgradeHandler::m_url);
}

}  // namespace Corvane::Zephron
