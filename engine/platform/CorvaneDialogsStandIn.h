#pragma once
// The app's own Java classes for native dialogs: "com.corvane.AlertView"
// (a dialog with up to three buttons) and "com.corvane.web.WebView" (an
// in-app web page with a close control). Nothing is drawn here: each object
// keeps what it was told, and tests play the user through Find(bridge) —
// pressing a button, finishing or failing a page load, closing the page.
// Answers reach the listener object the game named, as messages queued with
// Application::SendMessage for the next frame.
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class InProcessJavaBridge;

class CorvaneDialogsStandIn {
public:
    static constexpr const char* AlertViewClassName = "com.corvane.AlertView";
    static constexpr const char* WebViewClassName = "com.corvane.web.WebView";

    struct Alert {
        std::string listener;
        std::string responseMessage;
        std::string title;
        std::string message;
        std::optional<std::string> buttons[3];
        bool displayAlways = false;
        bool visible = false;
        int shown = 0;
    };

    struct Page {
        std::string listener;
        std::string closedMessage;
        std::string loadedMessage;
        std::string errorMessage;
        bool useOverlayHitbox = false;
        double hitboxX = 0;
        double hitboxY = 0;
        std::string closeText;
        bool javaScriptEnabled = false;
        bool visible = false;
        std::string url;
    };

    static void Install(InProcessJavaBridge& bridge);
    static CorvaneDialogsStandIn* Find(InProcessJavaBridge& bridge);

    // Copies of the objects made so far, in creation order.
    std::vector<Alert> Alerts() const;
    std::vector<Page> Pages() const;

    // The user presses a button of the alert: it hides and its listener
    // hears the response with the button's index as text. RespondRaw sends
    // any text, as a misbehaving Java side might. False for no such alert.
    bool PressButton(size_t alert, int button);
    bool RespondRaw(size_t alert, const std::string& text);
    // The page finished loading, or failed with an error text.
    bool FinishLoading(size_t page);
    bool FailLoading(size_t page, const std::string& error);
    // The user closed the page with its close control.
    bool ClosePage(size_t page);

private:
    friend struct CorvaneDialogsInstaller;
    static bool Send(const std::string& listener, const std::string& method, const std::string& argument);
    bool AnswerAlert(size_t alert, const std::string& text, bool hide);
    bool AnswerPage(size_t page, std::string Page::*message, const std::string& argument, bool hide);

    mutable std::mutex m_mutex;
    std::vector<std::shared_ptr<Alert>> m_alerts;
    std::vector<std::shared_ptr<Page>> m_pages;
};

}  // namespace Engine
