/*
 * Wires a request manager, two services and a fake server together for each test, and drives their
 * asynchronous calls from the test thread. SetUp points the configuration at the server, starts
 * the services and publishes the manager and connection through static pointers. A test then
 * starts a call, lets Await or FailureOf run the transport until the task ends, and reads what was
 * sent with RequestsTo. TearDown must finish calls in flight before it clears those pointers.
 */
#pragma once
// The user and auth services started on a real request manager that talks
// to a fake backend on 127.0.0.1 through libcurl, found by each other
// through CoreObjectManager as under the backend manager.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "backend/BackendTestSupport.h"
#include "backend/CoreObjectManager.h"
#include "backend/ForceUpgradeHandler.h"
#include "backend/ZephronRequestErrorHandler.h"
#include "backend/ZephronRequestManager.h"
#include "backend/services/AuthService.h"
#include "backend/services/UserService.h"
#include "engine/net/CurlWebTransport.h"
#include "support/FakeBackend.h"

namespace Vitrel::Tests {

// Holds the services in a plain vector that a test may fill directly or through AddOnlineService.
class ServiceList : public Corvane::Zephron::IOnlineServiceManager {
public:
    std::vector<std::shared_ptr<Corvane::Zephron::OnlineService>> services;

    // Returns the first match in list order, or null when there is none. The pointer does not own
    // the service and is valid only while something, such as this list, keeps it alive.
    Corvane::Zephron::OnlineService* FindService(
        const std::function<bool(const Corvane::Zephron::OnlineService&)>& matches) const override {
        for (const auto& service : services)
            if (matches(*service)) return service.get();
        return nullptr;
    }
    void AddOnlineService(std::shared_ptr<Corvane::Zephron::OnlineService> service) override {
        services.push_back(std::move(service));
    }
};

// A user object as the backend sends it; `services` is the JSON list.
inline std::string UserJson(int64_t id, const std::string& alias,
                            const std::string& services = R"([{"id":"p1","type":"lumora","token":"T-1","primary":true}])") {
    // The id also forms the name, so id 7 gives "n7". Alias and services are inserted unescaped.
    return R"({"id":)" + std::to_string(id) + R"(,"name":"n)" + std::to_string(id) + R"(","alias":")" + alias +
           R"(","hasapp":true,"services":)" + services + "}";
}

class ServicesTest : public ::testing::Test {
protected:
    using UserService = Corvane::Zephron::Services::UserService;
    using AuthService = Corvane::Zephron::Services::Auth::AuthService;

    // Declared before the backend, whose initialiser reads the keys from it; members are
    // initialised in declaration order.
    Corvane::Zephron::ConnectionConfig config = TestConfig();
    FakeBackend backend{config.AppKey, config.AppSecretBytes.Bytes, config.ControlBytes.Bytes};
    Engine::CurlWebTransport transport;
    Corvane::Zephron::ForceUpgradeHandler upgrade{nullptr, nullptr};
    std::unique_ptr<Corvane::Zephron::ZephronRequestManager> requests;
    ServiceList manager;
    std::shared_ptr<UserService> users = std::make_shared<UserService>();
    std::shared_ptr<AuthService> auth = std::make_shared<AuthService>();
    LogCapture log;

    void SetUp() override {
        // The backend's address is known only at run time, so it is filled in before the request
        // manager is built from the configuration.
        config.ServerURL = backend.Url();
        requests = std::make_unique<Corvane::Zephron::ZephronRequestManager>(
            transport, config, std::make_shared<Corvane::Zephron::ZephronRequestErrorHandler>(&upgrade), "1.0");
        requests->RequestTimeout = 30.0f;
        // The lookup runs when it is called, not here, so it can be set before the service list is
        // filled on the next lines.
        requests->SetUserServiceLookup(
            [this] { return manager.GetService<Corvane::Zephron::ICurrentUserProvider>(); });
        // Filled before either Start call, so that a service can already find the other one while
        // starting.
        manager.services = {users, auth};
        users->Start(*requests, manager);
        auth->Start(*requests, manager);
        Corvane::Zephron::CoreObjectManager::ServiceManager = &manager;
        Corvane::Zephron::CoreObjectManager::ServerConnection = requests.get();
    }
    void TearDown() override {
        // Calls still under way (a started friends refresh) end first.
        EXPECT_TRUE(DriveUntil(transport, [this] { return requests->InflightCount() == 0; }));
        // The pointers are static and would outlive this fixture. They are cleared after the
        // drain, so calls that finish late still find both objects.
        Corvane::Zephron::CoreObjectManager::ServiceManager = nullptr;
        Corvane::Zephron::CoreObjectManager::ServerConnection = nullptr;
    }

    template <typename T>
    T Await(Base::Task<T> task) {
        // The task progresses only while the transport is driven, so reading the result comes
        // second. A failed task throws from Result.
        Drive(transport, task);
        return task.Result();
    }
    // The error the task failed with ("" when it did not fail).
    template <typename T>
    std::string FailureOf(Base::Task<T> task) {
        Drive(transport, task);
        try {
            (void)task.Result();
        } catch (const std::exception& e) {
            // Only exceptions derived from std::exception become text; anything else passes on to
            // the test.
            return e.what();
        }
        return std::string();
    }

    // Signs a user in directly, as the auth service does.
    std::shared_ptr<Corvane::Zephron::User> SignIn(const std::string& sessionId, int64_t id = 1) {
        // For id 1 this gives service id "p1" and token "T-1", the same as the default service
        // list in UserJson. The alias "Before" makes a later update from the backend visible.
        auto user = std::make_shared<Corvane::Zephron::User>("lumora", "p" + std::to_string(id), "T-1");
        user->ZephronID = id;
        user->Alias = "Before";
        user->SessionID = sessionId;
        users->StoreCurrentUser(user);
        return user;
    }

    // Matches the whole path exactly and returns copies in the backend's order, so back() is the
    // latest when the result is not empty.
    std::vector<FakeBackendRequest> RequestsTo(const std::string& path) const {
        std::vector<FakeBackendRequest> found;
        for (auto& request : backend.Requests())
            if (request.path == path) found.push_back(request);
        return found;
    }
};

// A body the test changes between calls, answered by a handler.
class SharedBody {
public:
    void Set(std::string body) {
        std::lock_guard lock(m_mutex);
        m_body = std::move(body);
    }
    // The handler keeps a pointer to this object, which must therefore outlive its use by the
    // backend. It copies the body under the lock, so Set can run between or during calls.
    FakeBackend::Handler Handler() {
        return [this](const FakeBackendRequest&) {
            std::lock_guard lock(m_mutex);
            return FakeBackendAnswer{200, m_body};
        };
    }

private:
    std::mutex m_mutex;
    // Until Set is called, the handler answers with an empty JSON object and status 200.
    std::string m_body = "{}";
};

}  // namespace Vitrel::Tests
