#include "platform/analytics/AmazonAnalyticsProvider.h"

#include <cstdlib>
#include <type_traits>
#include <variant>

#include <nlohmann/json.hpp>

#include "base/Format.h"
#include "base/Unicode.h"
#include "core/Log.h"
#include "engine/platform/HttpMobileAnalyticsManager.h"
#include "platform/analytics/AmazonLogID.h"
#include "platform/analytics/AnalyticEvent.h"
#include "platform/analytics/Analytics.h"
#include "platform/analytics/CorvaneAnalyticsProvider.h"
#include "platform/analytics/ParameterIDs.h"

namespace Corvane::Analytics::Amazon {

namespace {

constexpr int SessionTimeoutSeconds = 60;

// The authored address, unless the environment names another.
std::string ServiceAddress(const std::string& authored) {
    const char* overridden = std::getenv("VITREL_ANALYTICS_URL");
    return overridden && *overridden ? overridden : authored;
}

}  // namespace

void AmazonAnalyticsProvider::Initialise() {
    if (!m_manager) {
        Engine::MobileAnalyticsConfig config;
        config.ApplicationId = MobileAnalyticsApplicationIdentifier;
        config.IdentityPoolId = IdentityPoolIdentifier;
        config.CognitoRegion = CognitoRegion;
        config.AnalyticsRegion = MobileAnalyticsRegion;
        config.SessionTimeoutSeconds = SessionTimeoutSeconds;
        config.ServiceUrl = ServiceAddress(ServiceURL);
        m_manager = std::make_shared<Engine::HttpMobileAnalyticsManager>(std::move(config));
    }
    if (!m_corvaneProvider && Analytics::Exists()) {
        for (const auto& provider : Analytics::Instance()->Providers()) {
            if (auto* corvane = dynamic_cast<const CorvaneAnalyticsProvider*>(provider.get())) {
                m_corvaneProvider = corvane;
                break;
            }
        }
    }
}

void AmazonAnalyticsProvider::ResumeSession() {
    if (m_manager) m_manager->ResumeSession();
}

void AmazonAnalyticsProvider::PauseSession() {
    if (m_manager) m_manager->PauseSession();
}

void AmazonAnalyticsProvider::Send(AnalyticEvent& analyticEvent) {
    if (!m_manager) return;
    Engine::MobileAnalyticsEvent e;
    e.Type = analyticEvent.Name;
    for (const auto& entry : analyticEvent.Attributes) {
        // Named references: a lambda cannot capture a structured binding.
        const auto& name = entry.first;
        const auto& value = entry.second;
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                if constexpr (std::is_same_v<V, std::string>) {
                    AddEventString(e, name, v);
                } else if constexpr (std::is_arithmetic_v<V> && !std::is_same_v<V, bool>) {
                    e.Metrics[name] = static_cast<double>(v);
                } else if constexpr (std::is_same_v<V, bool>) {
                    e.Attributes[name] = v ? "True" : "False";
                } else if constexpr (std::is_same_v<V, EnumValue>) {
                    e.Attributes[name] = v.Name.empty() ? std::to_string(v.Number) : v.Name;
                } else if constexpr (std::is_same_v<V, Base::DateTime>) {
                    e.Attributes[name] = v.ToString();
                } else {
                    e.Attributes[name] = "";
                }
            },
            value);
    }
    m_manager->RecordEvent(e);
}

void AmazonAnalyticsProvider::AddEventString(Engine::MobileAnalyticsEvent& e, const std::string& name,
                                             const std::string& value) {
    if (name.empty()) return;
    const std::string text = value.empty() ? " " : value;
    // Lengths count 16-bit code units, as the service does.
    const std::u16string units = Base::Utf8ToUtf16(text);
    if (units.size() <= MaxAttributeLength) {
        e.Attributes[name] = text;
        return;
    }
    for (size_t k = 0; k * MaxAttributeLength < units.size(); ++k) {
        const std::u16string piece = units.substr(k * MaxAttributeLength, MaxAttributeLength);
        e.Attributes[Base::Format("{0}{1}", name, static_cast<int>(k))] = Base::Utf16ToUtf8(piece);
    }
}

void AmazonAnalyticsProvider::MonetisationEvent(const std::string& type, float price, const std::string& currencyCode,
                                                const std::string& formattedPrice, int quantity,
                                                const TransactionData& transactionData) {
    if (!m_manager) return;
    const auto found = transactionData.find(ParameterIDs::TRANSACTION_ID);
    if (found == transactionData.end() || !found->second.has_value()) return;
    Engine::MobileMonetizationEvent e;
    e.ProductId = type;
    e.ItemPrice = price;
    e.Quantity = quantity;
    e.Currency = currencyCode;
    e.FormattedItemPrice = formattedPrice;
    if (const auto* id = std::any_cast<std::string>(&found->second)) e.TransactionId = *id;
    e.Store = Store;
    m_manager->RecordMonetizationEvent(e);
}

void AmazonAnalyticsProvider::AddAMAEventData(std::map<std::string, std::string>& eventData) {
    if (m_manager) {
        if (std::string session = m_manager->SessionId(); !session.empty()) m_amazonSessionId = std::move(session);
        if (m_amazonClientId.empty()) {
            const nlohmann::json context = nlohmann::json::parse(m_manager->ClientContextJson(), nullptr, false);
            if (context.is_object() && context.contains("client") && context["client"].is_object() &&
                context["client"].contains("client_id") && context["client"]["client_id"].is_string())
                m_amazonClientId = context["client"]["client_id"].get<std::string>();
        }
    }
    eventData["session"] = m_amazonSessionId;
    eventData["ama_client_id"] = m_amazonClientId;
    eventData["udid"] = m_amazonClientId;
}

void AmazonAnalyticsProvider::Shutdown() {
    if (!m_manager) return;
    Core::Log::Info(LogID::ANALYTICS(), "Aborting BackgroundRunner work thread");
    m_manager->StopBackgroundThread();
    Core::Log::Info(LogID::ANALYTICS(), "Aborting BackgroundRunner work thread completed");
    // A stopped client drops everything; the next analytics object (after a
    // profile switch) must get a working one from Initialise.
    m_manager.reset();
}

}  // namespace Corvane::Analytics::Amazon
