#pragma once
// Loads and saves any document through a keeper (where its text lives) and
// a serializer (how it becomes text). Main thread only.
//
// A stored text that cannot be read (not JSON, an unknown "$type", a type
// that does not fit) does not stop the game: it is logged, kept aside under
// "<name>.unreadable" beside the document, and the document loads as if
// nothing had been stored.
//
// The logged texts are cut at LoggedTextLimit bytes, their full size stated,
// so that no document, however large, makes a log line of its own size.
#include <cstddef>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "base/Exceptions.h"
#include "platform/saving/DataType.h"
#include "platform/saving/IDataKeeper.h"
#include "platform/saving/ISerializer.h"
#include "platform/saving/SavingDataBase.h"

namespace Vitrel::Saving {

class DataSaver {
public:
    static constexpr size_t LoggedTextLimit = 64 * 1024;
    // The text as a load logs it: whole up to the limit, else its head and
    // its size.
    static std::string LoggedText(const std::string& text);

    // data = the stored document, or a new T reset with ToDefault when none
    // is stored (or it reads as null or cannot be read). Logs
    // "DataSaver Load", the stored text, and the document in indented form.
    template <typename T>
    static void Load(std::shared_ptr<T>& data, DataType dataType, IDataKeeper& dataKeeper,
                     ISerializer& serializer) {
        static_assert(std::is_base_of_v<SavingDataBase, T>, "documents loaded with defaults derive from SavingDataBase");
        LogLoadStart();
        const std::optional<std::string> text = dataKeeper.Load(dataType);
        LogStoredText(text);
        if (!text || text->empty()) {
            data = Defaults<T>();
            LogLoaded(true, serializer.SerializeIndented(*data));
            return;
        }
        std::unique_ptr<T> read = Read<T>(*text, dataType, dataKeeper, serializer);
        data = read ? std::shared_ptr<T>(std::move(read)) : Defaults<T>();
        LogLoaded(false, serializer.SerializeIndented(*data));
    }

    // data = the stored object, or a newly constructed T (no ToDefault, no
    // log line) when none is stored, it reads as null or cannot be read.
    template <typename T>
    static void LoadGeneric(T& data, DataType dataType, IDataKeeper& dataKeeper, ISerializer& serializer) {
        const std::optional<std::string> text = dataKeeper.Load(dataType);
        if (text && !text->empty()) {
            if (std::unique_ptr<T> read = Read<T>(*text, dataType, dataKeeper, serializer)) {
                data = std::move(*read);
                return;
            }
        }
        data = T();
    }

    template <typename T>
    static void Save(const T& data, DataType dataType, IDataKeeper& dataKeeper, ISerializer& serializer) {
        dataKeeper.Save(serializer.Serialize(data), dataType);
    }

private:
    template <typename T>
    static std::shared_ptr<T> Defaults() {
        auto fresh = std::make_shared<T>();
        fresh->ToDefault();
        return fresh;
    }

    template <typename T>
    static std::unique_ptr<T> Read(const std::string& text, DataType dataType, IDataKeeper& dataKeeper,
                                   ISerializer& serializer) {
        try {
            return serializer.template Deserialize<T>(text);
        } catch (const Base::FormatException& error) {
            KeepUnreadable(error, text, dataType, dataKeeper);
            return nullptr;
        }
    }

    static void LogLoadStart();
    static void LogStoredText(const std::optional<std::string>& text);
    static void LogLoaded(bool fromScratch, const std::string& indented);
    static void KeepUnreadable(const std::exception& error, const std::string& text, DataType dataType,
                               IDataKeeper& dataKeeper);
};

}  // namespace Vitrel::Saving
