#include "backend/services/auth/model/Account.h"

#include "backend/Helpers.h"
#include "backend/ZephronLogID.h"
#include "backend/services/auth/model/AnswerValue.h"
#include "base/Format.h"
#include "core/Log.h"

namespace Corvane::Zephron::Services::Auth::Model {

std::shared_ptr<Account> Account::Create(const Core::JSONObject& data) {
    auto account = std::make_shared<Account>();
    bool methodsRead = true;
    const bool read = AnswerValue::ReadConvertible([&] {
        account->Id = AnswerValue::ToInt64(AnswerValue::Required(&data, "id"), "id");
        account->Name = AnswerValue::ToText(AnswerValue::Required(&data, "name"), "name");
        account->Alias = AnswerValue::ToText(AnswerValue::Required(&data, "alias"), "alias");
        account->HasApp = AnswerValue::ToBoolean(AnswerValue::Required(&data, "hasapp"), "hasapp");
        for (const Core::JSONValue& entry : AnswerValue::RequiredList(&data, "services")) {
            std::shared_ptr<AuthMethod> method = AuthMethod::Create(AnswerValue::ObjectEntry(entry, "services"));
            if (!method) {
                Core::Log::Error(LogID::ZEPHRON(), "AuthMethod instantiation fails. Data={0}",
                                 AnswerValue::MaskedText(entry));
                methodsRead = false;
                return;
            }
            if (method->IsPrimaryMethod) account->PrimaryAuthMethod = method;
            account->AuthMethods.push_back(std::move(method));
        }
    });
    if (!read || !methodsRead) return nullptr;
    return account;
}

std::string Account::ToString() const {
    return Base::Format("[{0}: Id={1}, Name={2}, Alias={3}, HasApp={4}, AuthServices={5}]", TypeName,
                        Id ? Base::FormatArg(*Id) : Base::FormatArg(""), Name, Alias,
                        HasApp ? Base::FormatArg(*HasApp) : Base::FormatArg(""), Helpers::ListToString(&AuthMethods));
}

bool AccountWasRead(const std::shared_ptr<Account>& account, const Core::JSONObject& user) {
    if (account) return true;
    Core::Log::Error(LogID::ZEPHRON(), "Account intantiation fails. Data={0}",
                     AnswerValue::MaskedText(Core::JSONValue(user)));
    return false;
}

std::optional<std::vector<std::shared_ptr<Account>>> ParseAccountList(const Core::JSONArray& list) {
    std::vector<std::shared_ptr<Account>> accounts;
    for (const Core::JSONValue& entry : list) {
        std::shared_ptr<Account> account = Account::Create(AnswerValue::ObjectEntry(entry, "accounts"));
        if (!account) {
            Core::Log::Error(LogID::ZEPHRON(), "Account intantiation fails. Data={0}",
                             AnswerValue::MaskedText(Core::JSONValue(list)));
            return std::nullopt;
        }
        accounts.push_back(std::move(account));
    }
    return accounts;
}

}  // namespace Corvane::Zephron::Services::Auth::Model
