#pragma once
// A document store that keeps each written document in memory, by type,
// and counts the writes: for suites that check what a saver writes and
// when, without a profile save file.
#include <map>
#include <optional>
#include <string>

#include "platform/saving/DataType.h"
#include "shell/startup/ServiceContracts.h"

namespace Vitrel::Tests {

struct MemoryDataKeeper final : IDataKeeper {
    std::optional<std::string> Load(Saving::DataType type) override {
        auto it = stored.find(type);
        return it == stored.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    void Save(const std::string& text, Saving::DataType type) override {
        stored[type] = text;
        ++writes;
    }
    void KeepUnreadable(const std::string&, Saving::DataType) override {}
    std::map<Saving::DataType, std::string> stored;
    int writes = 0;
};

}  // namespace Vitrel::Tests
