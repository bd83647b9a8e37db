#include "core/platform/AlertView.h"

#include <cctype>
#include <charconv>

#include "core/Log.h"
#include "engine/platform/JavaBridge.h"
#include "engine/runtime/GameObject.h"

namespace Corvane::Core {

namespace Java = Engine::Java;

int AlertView::s_alertViewCount = 0;

int AlertView::AlertViewCategory() {
    static const int id = LogCategories::CreateCategory("AlertView");
    return id;
}

void AlertViewPlatform_Android::Initialise(const std::string& messageReceiver) {
    m_javaObject = Java::New(JavaClass);
    Java::Call(m_javaObject, "Initialise", messageReceiver, std::string(AlertViewEventsComponent::AlertResponseMessage));
}

void AlertViewPlatform_Android::Show(const std::string& title, const std::string& message,
                                     const std::optional<std::string>& button0, const std::optional<std::string>& button1,
                                     const std::optional<std::string>& button2, bool displayAlways) {
    Java::Call(m_javaObject, "Show", title, message, button0, button1, button2, displayAlways);
}

bool AlertViewPlatform_Android::IsVisible() { return Java::Call<bool>(m_javaObject, "IsVisible"); }

void AlertViewPlatform_Android::Hide() { Java::Call(m_javaObject, "Hide"); }

void AlertViewEventsComponent::Awake() {
    RegisterMessageHandler(AlertResponseMessage, [this](const std::string& response) { OnAlertResponse(response); });
}

namespace {
// A decimal integer with optional sign and surrounding blanks; none for
// anything else, an out-of-range number included.
std::optional<int> ParseDecimal(std::string_view text) {
    auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}
}  // namespace

void AlertViewEventsComponent::OnAlertResponse(const std::string& response) {
    Log::Info(AlertView::AlertViewCategory(), "OnAlertResponse");
    if (m_alertView == nullptr) return;
    // The text comes from the platform side: a malformed answer is logged
    // like an unknown button instead of failing the handler.
    const std::optional<int> code = ParseDecimal(response);
    if (!code) {
        Log::Info(AlertView::AlertViewCategory(), "Unrecognised AlertView Response Code: {0}", response);
        return;
    }
    m_alertView->OnResponseCode(*code);
}

AlertView::AlertView(Engine::GameObject* parentObject) {
    ++s_alertViewCount;
    const std::string listenerName = "AlertViewListener_" + std::to_string(s_alertViewCount);
    Engine::GameObject* object =
        Engine::GameObject::Create(listenerName, parentObject != nullptr ? parentObject->transform() : nullptr);
    m_sceneObject = object;
    auto* component = object->AddComponent<AlertViewEventsComponent>();
    component->SetAlertView(this);
    m_component = component;
    m_alertView = std::make_unique<AlertViewPlatform_Android>();
    m_alertView->Initialise(listenerName);
}

AlertView::~AlertView() {
    // The listener may outlive this alert (it ends with its parent): it
    // must not answer into a destroyed one.
    if (AlertViewEventsComponent* component = m_component.get()) component->SetAlertView(nullptr);
}

void AlertView::Show(const std::string& title, const std::string& message, const std::string& button0) {
    m_alertView->Show(title, message, button0, std::nullopt, std::nullopt, false);
}

void AlertView::Show(const std::string& title, const std::string& message, const std::string& button0,
                     const std::string& button1) {
    m_alertView->Show(title, message, button0, button1, std::nullopt, false);
}

void AlertView::Show(const std::string& title, const std::string& message, const std::string& button0,
                     const std::string& button1, const std::string& button2) {
    m_alertView->Show(title, message, button0, button1, button2, false);
}

void AlertView::ShowAlways(const std::string& title, const std::string& message, const std::string& button0) {
    m_alertView->Show(title, message, button0, std::nullopt, std::nullopt, true);
}

bool AlertView::IsVisible() { return m_alertView->IsVisible(); }

void AlertView::Hide() { m_alertView->Hide(); }

void AlertView::OnResponseCode(int responseCode) {
    if (responseCode < 0 || responseCode > 2) {
        Log::Info(AlertViewCategory(), "Unrecognised AlertView Response Code: {0}", responseCode);
        return;
    }
    ButtonPressed.Invoke(responseCode);
}

}  // namespace Corvane::Core
