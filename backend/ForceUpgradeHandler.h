#pragma once
// Answers the server's "old app version" code: shows a native alert that
// leads to the app store, once while it is on screen, and aborts the
// request that met the code. One lives in the scene, on the backend
// manager's object; the game may put a subclass there with its own texts
// and store page.
#include <functional>
#include <memory>
#include <string>

#include "backend/Error.h"
#include "backend/ErrorHandling.h"
#include "backend/IAlertView.h"
#include "core/BaseSingleton.h"

namespace Corvane::Zephron {

class ForceUpgradeHandler : public Core::SceneSingleton<ForceUpgradeHandler>,
                            public RequestManager::IErrorConsumer<Error> {
public:
    using AlertFactory = std::function<std::unique_ptr<IAlertView>()>;
    using UrlOpener = std::function<void(const std::string& url)>;

    static constexpr const char* DefaultText = "APP MUST SET";
    static constexpr const char* DefaultURL = "https://store.example/app";

    // The native dialog, and the store page opened through the application.
    ForceUpgradeHandler();
    // The alert is made by `makeAlert` on first use; `openURL` opens the
    // store page when its button is pressed.
    ForceUpgradeHandler(AlertFactory makeAlert, UrlOpener openURL);

    Base::Task<RequestManager::ErrorResponses> ConsumeAsync(Error code) override;

    virtual const std::string& Title() const { return m_title; }
    void SetTitle(std::string value) { m_title = std::move(value); }
    virtual const std::string& Body() const { return m_body; }
    void SetBody(std::string value) { m_body = std::move(value); }
    virtual const std::string& Button() const { return m_button; }
    void SetButton(std::string value) { m_button = std::move(value); }
    virtual const std::string& URL() const { return m_url; }
    void SetURL(std::string value) { m_url = std::move(value); }

    // Takes effect for an alert not made yet.
    void SetAlertFactory(AlertFactory makeAlert) { m_makeAlert = std::move(makeAlert); }

    virtual void OnButtonPressed(int buttonIndex);

    static void RegisterContent();

private:
    std::string m_title = DefaultText;
    std::string m_body = DefaultText;
    std::string m_button = DefaultText;
    std::string m_url = DefaultURL;
    std::unique_ptr<IAlertView> m_alertView;
    AlertFactory m_makeAlert;
    UrlOpener m_openURL;
};

}  // namespace Corvane::Zephron
