/*
 * Hosts two dialog classes for the Java bridge and lets a test answer them. The bridge runs the
 * lambdas registered here, which write each call's arguments into an Alert or Page record shared
 * by the Java object and the service's list. Going the other way, the answering methods look a
 * record up by index, copy the listener and message name the game gave it, and queue that message
 * with the application. One mutex guards both lists and the records in them, and it is released
 * before anything is sent.
 */
#include "engine/platform/CorvaneDialogsStandIn.h"

#include "engine/platform/InProcessJavaBridge.h"
#include "engine/runtime/Application.h"

namespace Engine {

// Declared a friend by the service, so the lambdas written inside these functions can reach its
// private mutex and lists through self.
struct CorvaneDialogsInstaller {
    static void AlertClass(InProcessJavaBridge& bridge, CorvaneDialogsStandIn* self) {
        using Alert = CorvaneDialogsStandIn::Alert;
        auto cls = std::make_shared<JavaStandInClass>(CorvaneDialogsStandIn::AlertViewClassName);
        // self is a plain pointer, so the service has to outlive these bodies; Install hands it to
        // the bridge before registering the classes.
        cls->Constructor(0, [self](JavaStandInCall& call) {
            auto alert = std::make_shared<Alert>();
            // The Java object and m_alerts share one record, so later calls on the object show up
            // in the list. This comes before the push_back, whose move leaves alert empty.
            call.self->SetNative(alert);
            std::lock_guard lock(self->m_mutex);
            self->m_alerts.push_back(std::move(alert));
            return JavaValue();
        });
        cls->Method("Initialise", 2, [self](JavaStandInCall& call) {
            auto alert = NativeOf<Alert>(call);
            std::lock_guard lock(self->m_mutex);
            // A null name is kept as an empty string, and Send later refuses an empty listener.
            alert->listener = call.String(0).value_or("");
            alert->responseMessage = call.String(1).value_or("");
            return JavaValue();
        });
        cls->Method("Show", 6, [self](JavaStandInCall& call) {
            auto alert = NativeOf<Alert>(call);
            std::lock_guard lock(self->m_mutex);
            alert->title = call.String(0).value_or("");
            alert->message = call.String(1).value_or("");
            // Arguments 2, 3 and 4 are the captions and 5 is the flag. A null caption stays an
            // empty optional, which keeps a missing button apart from one with an empty caption.
            for (size_t i = 0; i < 3; ++i) alert->buttons[i] = call.String(2 + i);
            alert->displayAlways = call.Bool(5);
            alert->visible = true;
            // Counts every Show, including one made while the alert is already visible; Hide does
            // not lower it.
            ++alert->shown;
            return JavaValue();
        });
        cls->Method("IsVisible", 0, [self](JavaStandInCall& call) {
            auto alert = NativeOf<Alert>(call);
            std::lock_guard lock(self->m_mutex);
            return JavaValue(alert->visible);
        });
        cls->Method("Hide", 0, [self](JavaStandInCall& call) {
            auto alert = NativeOf<Alert>(call);
            std::lock_guard lock(self->m_mutex);
            alert->visible = false;
            return JavaValue();
        });
        bridge.RegisterClass(cls);
    }

    static void PageClass(InProcessJavaBridge& bridge, CorvaneDialogsStandIn* self) {
        using Page = CorvaneDialogsStandIn::Page;
        auto cls = std::make_shared<JavaStandInClass>(CorvaneDialogsStandIn::WebViewClassName);
        cls->Constructor(0, [self](JavaStandInCall& call) {
            auto page = std::make_shared<Page>();
            call.self->SetNative(page);
            std::lock_guard lock(self->m_mutex);
            self->m_pages.push_back(std::move(page));
            return JavaValue();
        });
        // The bridge picks a body by name and argument count, so the 8 must match the indexes 0 to
        // 7 read here.
        cls->Method("Initialise", 8, [self](JavaStandInCall& call) {
            auto page = NativeOf<Page>(call);
            std::lock_guard lock(self->m_mutex);
            page->listener = call.String(0).value_or("");
            page->closedMessage = call.String(1).value_or("");
            page->loadedMessage = call.String(2).value_or("");
            page->errorMessage = call.String(3).value_or("");
            page->useOverlayHitbox = call.Bool(4);
            page->hitboxX = call.Double(5);
            page->hitboxY = call.Double(6);
            page->closeText = call.String(7).value_or("");
            return JavaValue();
        });
        cls->Method("SetJavaScriptEnabled", 1, [self](JavaStandInCall& call) {
            auto page = NativeOf<Page>(call);
            std::lock_guard lock(self->m_mutex);
            page->javaScriptEnabled = call.Bool(0);
            return JavaValue();
        });
        cls->Method("SetVisible", 1, [self](JavaStandInCall& call) {
            auto page = NativeOf<Page>(call);
            std::lock_guard lock(self->m_mutex);
            page->visible = call.Bool(0);
            return JavaValue();
        });
        cls->Method("LoadWebsite", 1, [self](JavaStandInCall& call) {
            auto page = NativeOf<Page>(call);
            std::lock_guard lock(self->m_mutex);
            // Only the address is stored. The loaded or error message goes out when a test calls
            // FinishLoading or FailLoading.
            page->url = call.String(0).value_or("");
            return JavaValue();
        });
        bridge.RegisterClass(cls);
    }
};

void CorvaneDialogsStandIn::Install(InProcessJavaBridge& bridge) {
    CorvaneDialogsStandIn* self = &bridge.AddService(std::make_shared<CorvaneDialogsStandIn>());
    CorvaneDialogsInstaller::AlertClass(bridge, self);
    CorvaneDialogsInstaller::PageClass(bridge, self);
}

CorvaneDialogsStandIn* CorvaneDialogsStandIn::Find(InProcessJavaBridge& bridge) {
    return bridge.FindService<CorvaneDialogsStandIn>();
}

// Records are only ever appended, so a position in this snapshot stays valid as the index for
// PressButton and RespondRaw.
std::vector<CorvaneDialogsStandIn::Alert> CorvaneDialogsStandIn::Alerts() const {
    std::lock_guard lock(m_mutex);
    std::vector<Alert> out;
    for (const auto& alert : m_alerts) out.push_back(*alert);
    return out;
}

std::vector<CorvaneDialogsStandIn::Page> CorvaneDialogsStandIn::Pages() const {
    std::lock_guard lock(m_mutex);
    std::vector<Page> out;
    for (const auto& page : m_pages) out.push_back(*page);
    return out;
}

// True means the message was queued, not that an object received it.
bool CorvaneDialogsStandIn::Send(const std::string& listener, const std::string& method, const std::string& argument) {
    Application* app = Application::Current();
    if (app == nullptr || listener.empty()) return false;
    app->SendMessage(listener, method, argument);
    return true;
}

bool CorvaneDialogsStandIn::PressButton(size_t alert, int button) {
    return AnswerAlert(alert, std::to_string(button), true);
}

bool CorvaneDialogsStandIn::RespondRaw(size_t alert, const std::string& text) { return AnswerAlert(alert, text, false); }

// Copies the names under the lock and sends after releasing it, so application code is not entered
// with m_mutex held. The alert is hidden first, so it stays hidden even when Send returns false.
bool CorvaneDialogsStandIn::AnswerAlert(size_t alert, const std::string& text, bool hide) {
    std::string listener, method;
    {
        std::lock_guard lock(m_mutex);
        if (alert >= m_alerts.size()) return false;
        if (hide) m_alerts[alert]->visible = false;
        listener = m_alerts[alert]->listener;
        method = m_alerts[alert]->responseMessage;
    }
    return Send(listener, method, text);
}

// The member pointer selects which of the page's three message names to send, so one lookup serves
// all outcomes: ClosePage passes &Page::closedMessage and hides the page, while the two loading
// results leave its visibility alone.
bool CorvaneDialogsStandIn::AnswerPage(size_t page, std::string Page::*message, const std::string& argument, bool hide) {
    std::string listener, method;
    {
        std::lock_guard lock(m_mutex);
        if (page >= m_pages.size()) return false;
        if (hide) m_pages[page]->visible = false;
        listener = m_pages[page]->listener;
        method = (*m_pages[page]).*message;
    }
    return Send(listener, method, argument);
}

bool CorvaneDialogsStandIn::FinishLoading(size_t page) { return AnswerPage(page, &Page::loadedMessage, "", false); }

bool CorvaneDialogsStandIn::FailLoading(size_t page, const std::string& error) {
    return AnswerPage(page, &Page::errorMessage, error, false);
}

bool CorvaneDialogsStandIn::ClosePage(size_t page) { return AnswerPage(page, &Page::closedMessage, "", true); }

}  // namespace Engine
