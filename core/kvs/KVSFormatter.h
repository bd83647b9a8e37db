#pragma once
// The MessagePack body of a save chunk: a dictionary is [ {key: value...} ],
// a value is nil or [kind as int 32, [body]]. Decoding is lenient where the
// format allows (extra body elements are skipped, an empty body gives the
// kind's default, an unknown kind gives a null entry) and strict elsewhere.
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "core/kvs/KVSDictionary.h"
#include "core/kvs/KVSValueArena.h"
#include "core/kvs/MessagePackReader.h"
#include "core/kvs/MessagePackWriter.h"

namespace Corvane::Core::KVS {

class KVSFormatter {
public:
    static void WriteChunkBody(MessagePackWriter& writer, const Data::KVSDictionary& dictionary);
    // Always gives a dictionary: a nil or empty body reads as an empty one.
    static std::shared_ptr<Data::KVSDictionary> ReadChunkBody(MessagePackReader& reader);

    static void WriteDateTime(MessagePackWriter& writer, const DateTime& value);
    static DateTime ReadDateTime(MessagePackReader& reader);

private:
    static void WriteValue(MessagePackWriter& writer, const Data::IKVSValue* value);
    // The one item inside the body array of a value of the kind.
    static void WriteValueBody(MessagePackWriter& writer, const Data::IKVSValue& value, int32_t kind);
    static void WriteMap(MessagePackWriter& writer, const Data::KVSDictionary& dictionary);
    // Where the scalars of one map or list go: an arena made at the first
    // one, sized for the container's entries.
    struct ScalarBlock {
        std::shared_ptr<KVSValueArena> arena;
        size_t capacity = 0;
        // A map's block, kept by its dictionary instead (list values share `arena`).
        std::unique_ptr<KVSValueArena>* owned = nullptr;
        // Whether a dictionary or list was read among the entries.
        bool containers = false;
    };

    static std::shared_ptr<Data::IKVSValue> ReadValue(MessagePackReader& reader, int depth, ScalarBlock& block);
    static std::shared_ptr<Data::IKVSValue> ReadValueBody(MessagePackReader& reader, int32_t kind, int depth,
                                                          ScalarBlock& block);
    static void ReadMap(MessagePackReader& reader, Data::KVSDictionary& dictionary, int depth);
    static void ReadList(MessagePackReader& reader, Data::KVSList& list, int depth);
    // Reads a value body's scalar into a new V.
    template <typename V, typename Read>
    static std::shared_ptr<Data::IKVSValue> ReadScalar(MessagePackReader& reader, int depth, ScalarBlock& block,
                                                       Read read);
};

}  // namespace Corvane::Core::KVS
