/*
 * Joins a scene object and a Java web view into one two-way channel. Commands go from WebView down
 * to the Java object; answers come back as named messages to the events component, which calls the
 * view, which raises its events. The constructor sets up the receiving end before the Java side
 * exists, and both ends share the generated listener name. Dispose cuts the channel, after which
 * further commands do nothing.
 */
#include "core/platform/WebView.h"

#include "core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/render/Screen.h"
#include "engine/runtime/GameObject.h"

namespace Corvane::Core {

namespace Java = Engine::Java;

int WebView::s_webViewCount = 0;

int WebViewEventsComponent::WebViewCategory() {
    static const int id = LogCategories::CreateCategory("WebView");
    return id;
}

WebView_Android::WebView_Android(const std::string& listenerName, const std::string& closeText,
                                 Engine::Vector2 hitboxProportion, bool useOverlayHitbox) {
    m_javaObject = Java::New(JavaClass);
    // The Java side is told the same message names that Awake registers; if the two differed, its
    // answers would find no handler.
    Java::Call(m_javaObject, "Initialise", listenerName, std::string(WebViewEventsComponent::WebViewClosedMessage),
               std::string(WebViewEventsComponent::WebViewLoadedMessage),
               std::string(WebViewEventsComponent::WebViewErrorMessage), useOverlayHitbox,
               static_cast<double>(hitboxProportion.x), static_cast<double>(hitboxProportion.y), closeText);
    Java::Call(m_javaObject, "SetJavaScriptEnabled", true);
}

void WebView_Android::Show() { Java::Call(m_javaObject, "SetVisible", true); }
void WebView_Android::Hide() { Java::Call(m_javaObject, "SetVisible", false); }
void WebView_Android::Load(const std::string& url) { Java::Call(m_javaObject, "LoadWebsite", url); }

void WebViewEventsComponent::Awake() {
    RegisterMessageHandler(WebViewLoadedMessage, [this](const std::string&) {
        Log::Info(WebViewCategory(), "OnWebViewLoaded");
        // The view is looked up when the message arrives, not when the handler is registered, so a
        // message after Dispose is only logged.
        if (m_webView) m_webView->OnLoaded(true);
    });
    RegisterMessageHandler(WebViewErrorMessage, [this](const std::string& error) {
        Log::Info(WebViewCategory(), "OnWebViewError:{0}", error);
        // The error text goes no further than the log; subscribers see just a false result.
        if (m_webView) m_webView->OnLoaded(false);
    });
    RegisterMessageHandler(WebViewClosedMessage, [this](const std::string&) {
        Log::Info(WebViewCategory(), "OnWebViewClosed");
        if (m_webView) m_webView->OnClosed();
    });
}

WebView::WebView(const std::string& /*closeButtonFilename*/, const std::string& closeText, bool useOverlayHitbox,
                 std::optional<Engine::Vector2> landscapeHitboxScreenProportion,
                 std::optional<Engine::Vector2> portraitHitboxScreenProportion) {
    // The number is not lowered when a view goes away, so a new listener does not reuse an older
    // one's name.
    ++s_webViewCount;
    const std::string listenerName = "WebViewListener_" + std::to_string(s_webViewCount);
    Engine::GameObject* object = Engine::GameObject::Create(listenerName);
    auto* component = object->AddComponent<WebViewEventsComponent>();
    component->SetWebView(this);
    Engine::Object::DontDestroyOnLoad(object);
    m_sceneObject = object;
    m_component = component;
    // Orientation is read once, here. A square screen counts as portrait; 1920 by 1080 without a
    // given proportion uses 0.25 by 0.5.
    const bool landscape = Engine::Screen::width() > Engine::Screen::height();
    const Engine::Vector2 proportion = landscape ? landscapeHitboxScreenProportion.value_or(DefaultLandscapeHitbox)
                                                 : portraitHitboxScreenProportion.value_or(DefaultPortraitHitbox);
    m_webview = std::make_unique<WebView_Android>(listenerName, closeText, proportion, useOverlayHitbox);
}

WebView::~WebView() { Dispose(); }

void WebView::Show() {
    // Clears what an earlier close left behind; the loaded flag keeps its last value.
    m_closed = false;
    if (m_webview) m_webview->Show();
}

void WebView::Hide() {
    if (m_webview) m_webview->Hide();
}

void WebView::Load(const std::string& url) {
    if (m_webview) m_webview->Load(url);
}

void WebView::ScrollEnabled(bool enabled) {
    if (m_webview) m_webview->ScrollEnabled(enabled);
}

void WebView::Dispose() {
    if (m_webview) {
        m_webview->Dispose();
        m_webview.reset();
    }
    if (WebViewEventsComponent* component = m_component.get()) {
        // Cleared before the destroy, so a message that still reaches the component cannot call
        // into a disposed view.
        component->SetWebView(nullptr);
        Engine::Object::Destroy(component);
    }
    if (Engine::GameObject* object = m_sceneObject.get()) Engine::Object::Destroy(object);
}

void WebView::OnLoaded(bool success) {
    // Set before the event is raised, so a subscriber that reads Loaded() sees the new result.
    m_loaded = success;
    WebViewLoaded.Invoke(success);
}

void WebView::OnClosed() {
    m_closed = true;
    WebViewClosed.Invoke();
}

}  // namespace Corvane::Core
