/*
 * Turns objects into JSON text and back by walking their SavedType descriptions, with no code for
 * any particular document. SerializeObject runs a Writer, which appends to one string as it
 * descends. DeserializeObject first parses the whole text into a tree and then lets Reader fill
 * new objects from it. Text that does not fit raises FormatException, which DataSaver turns into a
 * fall back to defaults; a type nobody registered raises InvalidOperationException instead, so
 * registration has to come before either call.
 */
#include "platform/saving/SerializerJson.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <memory>

#include "base/Exceptions.h"
#include "core/json/JSON.h"
#include "core/json/JSONNumberText.h"
#include "core/json/JSONValue.h"

namespace Vitrel::Gameplay {

using Corvane::Core::JSON;
using Corvane::Core::JSONNumberText;
using Corvane::Core::JSONObject;
using Corvane::Core::JSONValue;
using Saving::SavedKind;
using Saving::SavedType;

namespace {

constexpr std::string_view TypeMember = "$type";

// Throws the type that DataSaver's Read catches, so a failed check below ends with the text kept
// aside. Being noreturn, it lets a check stand as a single guard line.
[[noreturn]] void Unreadable(const std::string& why) { throw Base::FormatException("Unreadable saved text: " + why); }

// The records of an object from its root base to its own type, each with
// its part of the object, so base fields come first.
template <typename Visit>
void EachRecordPart(const SavedType& type, void* object, Visit&& visit) {
    // Recursing before the visit puts the root first: for a record whose base has a base of its
    // own, the order is grandparent, parent, record. Writer and Reader share this walk, which is
    // why the written order is the one Fields expects.
    if (type.base != nullptr) EachRecordPart(*type.base, type.toBase(object), visit);
    visit(type, object);
}

// Appends one value and everything below it to a single string. The bracket helpers keep the
// commas and indentation right through m_first and m_depth, so items have to go through NextItem
// or a name method that calls it.
class Writer {
public:
    explicit Writer(bool indented) : m_indented(indented) { m_out.reserve(2048); }

    // Moves the text out, so a Writer serves one document.
    std::string Take() { return std::move(m_out); }

    // The casts take the kind at its word: value has to point at an object of exactly the C++ type
    // described.
    void Value(const SavedType& type, const void* value) {
        switch (type.kind) {
            case SavedKind::Bool: m_out += *static_cast<const bool*>(value) ? "true" : "false"; break;
            case SavedKind::Int32: Integer(*static_cast<const int32_t*>(value)); break;
            case SavedKind::Int64: Integer(*static_cast<const int64_t*>(value)); break;
            // Widened directly, 0.1f is the double 0.10000000149011612 and would be written with
            // all those digits.
            case SavedKind::Float: Real(JSONNumberText::ShortestFloatAsDouble(*static_cast<const float*>(value))); break;
            case SavedKind::Double: Real(*static_cast<const double*>(value)); break;
            case SavedKind::String: String(*static_cast<const std::string*>(value)); break;
            // An enumeration value is written as its number; member names are used for dictionary
            // keys alone, though EnumValue reads both forms.
            case SavedKind::Enum: Integer(type.getInteger(value)); break;
            case SavedKind::Record: Record(type, value); break;
            case SavedKind::List:
            case SavedKind::FixedArray: Array(type, value); break;
            case SavedKind::Dictionary: Dictionary(type, value); break;
            case SavedKind::Unregistered:
                throw Base::InvalidOperationException("A saved document holds a type that was never registered.");
        }
    }

private:
    void Integer(int64_t value) {
        // The longest value, -9223372036854775808, takes 20 characters, so to_chars cannot run out
        // of room and its error code is not looked at.
        char digits[24];
        auto result = std::to_chars(digits, digits + sizeof digits, value);
        m_out.append(digits, result.ptr);
    }

    // Shortest round-trip text with at least one decimal: 1.0, 0.5, 1.0E-5.
    // JSON has no text for NaN or the infinities: they are written null and
    // read back as the field's constructor value.
    void Real(double value) {
        if (!std::isfinite(value)) {
            m_out += "null";
            return;
        }
        char text[JSONNumberText::kMaxLength + 2];
        const size_t length = JSONNumberText::FormatDouble(value, text);
        const std::string_view written(text, length);
        if (written.find('.') != std::string_view::npos) {
            m_out += written;
            return;
        }
        // The ".0" goes before an exponent: "5E-7" becomes "5", ".0", "E-7". For "3" the position
        // is npos, so the first append copies the whole text and the result is 3.0.
        const size_t exponent = written.find('E');
        m_out += written.substr(0, exponent);
        m_out += ".0";
        if (exponent != std::string_view::npos) m_out += written.substr(exponent);
    }

    void String(std::string_view text) {
        m_out += '"';
        // Marks the start of the stretch not yet copied. Plain characters only move i on; an
        // escaped one first flushes the stretch before it. In ab"cd the quote at 2 flushes ab and
        // sets run to 3, and the append after the loop adds cd.
        size_t run = 0;
        for (size_t i = 0; i < text.size(); ++i) {
            // Without the unsigned cast, the bytes of a UTF-8 sequence could be negative where
            // char is signed, fall below 0x20 and be escaped one by one.
            const auto c = static_cast<unsigned char>(text[i]);
            if (c >= 0x20 && c != '"' && c != '\\') continue;
            m_out.append(text.substr(run, i - run));
            run = i + 1;
            switch (c) {
                case '"': m_out += "\\\""; break;
                case '\\': m_out += "\\\\"; break;
                case '\b': m_out += "\\b"; break;
                case '\f': m_out += "\\f"; break;
                case '\n': m_out += "\\n"; break;
                case '\r': m_out += "\\r"; break;
                case '\t': m_out += "\\t"; break;
                default: {
                    static constexpr char hex[] = "0123456789abcdef";
                    m_out += "\\u00";
                    // Only bytes below 0x20 get here, so two digits after the fixed 00 are enough:
                    // 0x1f gives 1, then f.
                    m_out += hex[c >> 4];
                    m_out += hex[c & 0xF];
                }
            }
        }
        m_out.append(text.substr(run));
        m_out += '"';
    }

    void Open(char bracket) {
        m_out += bracket;
        ++m_depth;
        m_first = true;
    }
    void Close(char bracket) {
        --m_depth;
        // m_first is still true when nothing was put between the brackets, so an empty list stays
        // [] even in indented text.
        if (!m_first) NewLine();
        m_out += bracket;
        // The closed bracket was itself an item of the one around it. In [[],1] the inner Open had
        // set m_first, and without this reset the 1 would follow with no comma.
        m_first = false;
    }
    // Runs before an item, not after it, so no comma is left behind the last one.
    void NextItem() {
        if (!m_first) m_out += ',';
        m_first = false;
        NewLine();
    }
    void NewLine() {
        if (!m_indented) return;
        m_out += '\n';
        // Two blanks for each open bracket. Close lowers m_depth before it gets here, so a closing
        // bracket lines up with the line that opened it.
        m_out.append(static_cast<size_t>(m_depth) * 2, ' ');
    }
    void Name(std::string_view name) {
        NextItem();
        String(name);
        m_out += m_indented ? ": " : ":";
    }
    // Field, member and type names are the code's own identifiers, with
    // nothing to escape, so they are copied as they are.
    void Quoted(std::string_view text) {
        m_out += '"';
        m_out += text;
        m_out += '"';
    }
    void PlainName(std::string_view name) {
        NextItem();
        Quoted(name);
        m_out += m_indented ? ": " : ":";
    }
    // Written as the first member, where FindType looks before it searches.
    void TypeMemberOf(const SavedType& type) {
        PlainName(TypeMember);
        Quoted(type.TypeName());
    }

    void Record(const SavedType& type, const void* object) {
        Open('{');
        TypeMemberOf(type);
        // The walk and the field accessors are shared with Reader and take a mutable pointer. Only
        // reading happens through it here, so the object stays unchanged despite the cast.
        EachRecordPart(type, const_cast<void*>(object), [&](const SavedType& part, void* partObject) {
            for (const Saving::SavedField& field : part.fields) {
                PlainName(field.name);
                Value(*field.type, field.access(partObject));
            }
        });
        Close('}');
    }

    void Array(const SavedType& type, const void* container) {
        Open('[');
        const size_t count = type.size(container);
        for (size_t i = 0; i < count; ++i) {
            NextItem();
            Value(*type.element, type.at(container, i));
        }
        Close(']');
    }

    void Dictionary(const SavedType& type, const void* container) {
        Open('{');
        TypeMemberOf(type);
        // The each function takes a plain function pointer, which a lambda with captures does not
        // convert to, so the Writer and the type travel through the void* context.
        struct Context {
            Writer* writer;
            const SavedType* type;
        } context{this, &type};
        type.each(container, &context, [](void* c, const void* key, const void* value) {
            auto& [writer, dictionary] = *static_cast<Context*>(c);
            writer->Key(*dictionary->key, key);
            writer->Value(*dictionary->element, value);
        });
        Close('}');
    }

    // JSON member names are strings, so an integer key 7 is written as "7" and parsed back by
    // KeyInteger. String keys hold arbitrary text and go through the escaping Name, while
    // registered member names can use PlainName.
    void Key(const SavedType& keyType, const void* key) {
        switch (keyType.kind) {
            case SavedKind::String: Name(*static_cast<const std::string*>(key)); return;
            case SavedKind::Int32: Name(std::to_string(*static_cast<const int32_t*>(key))); return;
            case SavedKind::Int64: Name(std::to_string(*static_cast<const int64_t*>(key))); return;
            case SavedKind::Enum: {
                const int64_t value = keyType.getInteger(key);
                const std::string* name = keyType.MemberName(value);
                if (name) PlainName(*name);
                else Name(std::to_string(value));
                return;
            }
            default: throw Base::InvalidOperationException("A saved dictionary key must be a string, integer or enum.");
        }
    }

    std::string m_out;
    bool m_indented;
    // True until the innermost open bracket has received an item.
    bool m_first = true;
    int m_depth = 0;
};

// Owns an object being read until it is handed over.
struct Owned {
    const SavedType* type;
    void* object;
    ~Owned() {
        // Runs when a throw unwinds a read halfway, so the partly filled object is deleted by the
        // type that created it.
        if (object != nullptr) type->destroy(object);
    }
    // Leaves null behind, so the destructor finds nothing to delete and the caller owns the
    // object.
    void* Release() { return std::exchange(object, nullptr); }
};

// Fills objects from the parsed tree, calling itself for nested values and keeping no state
// between calls. Value writes into an object that already exists; NewRecord and NewContainer make
// one and hand its ownership to the caller. A throw can leave the target partly filled, which does
// not reach the caller because Owned deletes the new object.
class Reader {
public:
    // The value read into value, an existing object of type.
    static void Value(const SavedType& type, const JSONValue& json, void* value) {
        if (json.IsNull()) return;  // an absent value keeps what the object holds
        switch (type.kind) {
            case SavedKind::Bool:
                if (!json.IsBool()) Unreadable("a boolean was expected");
                *static_cast<bool*>(value) = json.AsBool();
                break;
            case SavedKind::Int32:
                *static_cast<int32_t*>(value) = static_cast<int32_t>(Integer(
                    json, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
                break;
            case SavedKind::Int64:
                *static_cast<int64_t*>(value) =
                    Integer(json, std::numeric_limits<int64_t>::min(), std::numeric_limits<int64_t>::max());
                break;
            case SavedKind::Float: {
                if (!json.IsNumber()) Unreadable("a number was expected");
                const double real = json.AsDouble();
                // From halfway past the largest float on, a number rounds to no float.
                if (std::fabs(real) >= std::ldexp(2.0 - 0x1p-24, 127)) Unreadable("a number is out of range");
                *static_cast<float*>(value) = static_cast<float>(real);
                break;
            }
            case SavedKind::Double:
                if (!json.IsNumber()) Unreadable("a number was expected");
                *static_cast<double*>(value) = json.AsDouble();
                break;
            case SavedKind::String:
                if (!json.IsString()) Unreadable("a string was expected");
                *static_cast<std::string*>(value) = json.AsString();
                break;
            case SavedKind::Enum: type.setInteger(value, EnumValue(type, json)); break;
            case SavedKind::Record:
                if (!json.IsObject()) Unreadable("an object was expected for " + type.name);
                CheckExactType(type, json.AsObject());
                Fields(type, json.AsObject(), value);
                break;
            case SavedKind::List: List(type, json, value); break;
            case SavedKind::FixedArray: FixedArray(type, json, value); break;
            case SavedKind::Dictionary: Dictionary(type, json, value); break;
            case SavedKind::Unregistered:
                throw Base::InvalidOperationException("A saved document holds a type that was never registered.");
        }
    }

    // A new object of the record named by the text's "$type" (or of the
    // requested record when it names none), seen as the requested one.
    static void* NewRecord(const SavedType& requested, const JSONObject& object) {
        const SavedType* actual = &requested;
        if (const JSONValue* named = FindType(object)) {
            if (!named->IsString()) Unreadable("\"$type\" is not a string");
            actual = SavedType::FindRecord(named->AsString());
            if (actual == nullptr) Unreadable("unknown type \"" + named->AsString() + "\"");
            if (!actual->IsAssignableTo(requested))
                Unreadable("\"" + named->AsString() + "\" is not a " + requested.TypeName());
            // The caller holds and deletes the object as the requested type. For a derived object
            // C++ allows that only through a virtual destructor; when both types are the same,
            // none is needed.
            if (actual != &requested && !requested.virtualDestructor)
                Unreadable("\"" + named->AsString() + "\" cannot be held as " + requested.name);
        }
        // Held as its actual type until it is complete, so a throw from Fields deletes it as what
        // it was created as.
        Owned owned{actual, actual->create()};
        Fields(*actual, object, owned.object);
        // The caller gets a bare void* to treat as the requested type, so the pointer has to be
        // moved to that base part first.
        return actual->Upcast(owned.Release(), requested);
    }

    static void* NewContainer(const SavedType& type, const JSONValue& json) {
        Owned owned{&type, type.create()};
        if (json.IsNull()) Unreadable("a container was expected");
        Value(type, json, owned.object);
        return owned.Release();
    }

private:
    // "$type" opens every object this serializer writes.
    static const JSONValue* FindType(const JSONObject& object) {
        // The first member is tried before the search, which spares a lookup for texts written
        // here; a "$type" further back is still found.
        if (!object.Empty() && object.At(0).first == TypeMember) return &object.At(0).second;
        return object.Find(TypeMember);
    }

    static int64_t Integer(const JSONValue& json, int64_t lowest, int64_t highest) {
        int64_t integer = 0;
        if (json.IsInteger()) {
            integer = json.AsInteger();
        } else if (json.IsDouble()) {
            // A whole number written with a fraction (3.0) still counts.
            const double real = json.AsDouble();
            // The range is tested before the cast, as converting a double that does not fit
            // int64_t is undefined. The limit 9.2e18 lies just inside 2^63, about 9.223e18, and
            // the negated form makes NaN fail too. 3.5 fails the trunc comparison, while 3.0 goes
            // on as 3.
            if (!(real >= -9.2e18 && real <= 9.2e18) || std::trunc(real) != real) Unreadable("an integer was expected");
            integer = static_cast<int64_t>(real);
        } else {
            Unreadable("an integer was expected");
        }
        // For an Int32 field, 2147483648 gets this far as a valid 64-bit integer and is refused
        // here, before the caller's cast could change its value.
        if (integer < lowest || integer > highest) Unreadable("an integer is out of range");
        return integer;
    }

    static int64_t EnumValue(const SavedType& type, const JSONValue& json) {
        if (json.IsString()) {
            const int64_t* value = type.MemberValue(json.AsString());
            // An unknown name fails the whole document here, unlike an unknown dictionary key,
            // which Entry skips.
            if (value == nullptr) Unreadable("\"" + json.AsString() + "\" is not a " + type.name);
            return *value;
        }
        // The number is not compared with the registered members, so a value without a name is
        // read as it stands.
        return Integer(json, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
    }

    // A record inside a document is held by value: its "$type" may only
    // name the record itself.
    static void CheckExactType(const SavedType& type, const JSONObject& object) {
        const JSONValue* named = FindType(object);
        // A missing "$type" is accepted, because the field's own type already says what to read.
        if (named == nullptr) return;
        if (!named->IsString() || named->AsString() != type.TypeName())
            Unreadable("\"$type\" does not name " + type.TypeName());
    }

    // Members are matched to fields by name. Texts this serializer wrote
    // hold them in field order, so each field is first looked for at the
    // member after the last one matched, and only then by name.
    static void Fields(const SavedType& type, const JSONObject& object, void* target) {
        // Counts on through base and derived parts, as their fields share one JSON object. With
        // "$type", "volume" and "mute" in the text, next skips to 1, matches volume, moves to 2
        // and matches mute, with no search by name. If volume is missing, its search finds
        // nothing, next stays at 1 and mute matches there.
        size_t next = 0;
        EachRecordPart(type, target, [&](const SavedType& part, void* partObject) {
            for (const Saving::SavedField& field : part.fields) {
                while (next < object.Size() && object.At(next).first == TypeMember) ++next;
                const JSONValue* member = nullptr;
                // next moves only on a match, so at a member that fits no field it stays put and
                // the fields after it are found by name.
                if (next < object.Size() && object.At(next).first == field.name) member = &object.At(next++).second;
                else member = object.Find(field.name);
                // A field the text does not hold keeps what the constructor gave it.
                if (member != nullptr) Value(*field.type, *member, field.access(partObject));
            }
        });
    }

    static void List(const SavedType& type, const JSONValue& json, void* list) {
        if (!json.IsArray()) Unreadable("an array was expected");
        // A constructor may have put default entries in the list; without clearing, they would
        // stay in front of the stored ones.
        type.clear(list);
        // Each new element is filled before the next append, because growing a vector may move its
        // elements and leave an earlier pointer dangling. A null in the text still adds an
        // element, left at its default.
        for (const JSONValue& element : json.AsArray()) Value(*type.element, element, type.append(list));
    }

    // Elements past the array's length are dropped; missing ones keep
    // their constructor value.
    static void FixedArray(const SavedType& type, const JSONValue& json, void* array) {
        if (!json.IsArray()) Unreadable("an array was expected");
        const auto& elements = json.AsArray();
        // With five stored elements for an array of three, count is 3; with two stored it is 2 and
        // the third element is not touched.
        const size_t count = std::min(elements.size(), type.size(array));
        for (size_t i = 0; i < count; ++i) Value(*type.element, elements[i], const_cast<void*>(type.at(array, i)));
    }

    static void Dictionary(const SavedType& type, const JSONValue& json, void* dictionary) {
        if (!json.IsObject()) Unreadable("an object was expected for a dictionary");
        const JSONObject& object = json.AsObject();
        // Checked before clearing, so an object that names another type is refused with the
        // dictionary still as it was.
        CheckExactType(type, object);
        type.clear(dictionary);
        for (const auto& [name, value] : object) {
            // The type name sits among the entries in the same JSON object and would otherwise be
            // read as one of them.
            if (name == TypeMember) continue;
            Entry(type, name, value, dictionary);
        }
    }

    // Turns the member name into a key of the dictionary's key type, then fills the value in
    // place. emplace answers the existing value for a key already there, so the integer names "1"
    // and "01" reach the same entry and the one read later goes over the earlier.
    static void Entry(const SavedType& type, const std::string& name, const JSONValue& value, void* dictionary) {
        const SavedType& keyType = *type.key;
        switch (keyType.kind) {
            case SavedKind::String: Value(*type.element, value, type.emplace(dictionary, &name)); return;
            case SavedKind::Int32: {
                const int32_t key = static_cast<int32_t>(KeyInteger(name, std::numeric_limits<int32_t>::min(),
                                                                     std::numeric_limits<int32_t>::max()));
                Value(*type.element, value, type.emplace(dictionary, &key));
                return;
            }
            case SavedKind::Int64: {
                const int64_t key = KeyInteger(name, std::numeric_limits<int64_t>::min(),
                                               std::numeric_limits<int64_t>::max());
                Value(*type.element, value, type.emplace(dictionary, &key));
                return;
            }
            case SavedKind::Enum: {
                // A key this version does not know (a board added later) is
                // skipped rather than failing the whole document.
                const int64_t* member = keyType.MemberValue(name);
                if (member == nullptr) return;
                // The enumeration's C++ type is not known here, so the key is built in a buffer
                // big enough and aligned for a 64-bit one. setInteger writes the enumeration value
                // into it, and emplace reads it back as the real key type.
                alignas(int64_t) unsigned char key[sizeof(int64_t)] = {};
                keyType.setInteger(key, *member);
                Value(*type.element, value, type.emplace(dictionary, key));
                return;
            }
            default: throw Base::InvalidOperationException("A saved dictionary key must be a string, integer or enum.");
        }
    }

    static int64_t KeyInteger(const std::string& text, int64_t lowest, int64_t highest) {
        int64_t value = 0;
        auto result = std::from_chars(text.data(), text.data() + text.size(), value);
        // from_chars stops at the first character that is no digit, so "12x" yields 12 with ptr
        // short of the end and is refused; an empty name fails through ec. For an Int32 key,
        // 3000000000 parses but falls outside the limits.
        if (result.ec != std::errc() || result.ptr != text.data() + text.size() || value < lowest || value > highest)
            Unreadable("\"" + text + "\" is not an integer key");
        return value;
    }
};

bool IsNullText(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\r\n");
    const size_t last = text.find_last_not_of(" \t\r\n");
    // For blank text first is npos, and the test stops before substr, which would throw for that
    // position. In " null" with a line feed after it, first is 1 and last is 4, so four characters
    // are compared.
    return first != std::string_view::npos && text.substr(first, last - first + 1) == "null";
}

}  // namespace

// The indented flag changes only line breaks and blanks, so both forms read back alike.
std::string SerializerJson::SerializeObject(const SavedType& type, const void* object, bool indented) {
    Writer writer(indented);
    writer.Value(type, object);
    return writer.Take();
}

void* SerializerJson::DeserializeObject(const SavedType& type, std::string_view str) {
    const JSONValue tree = JSON::Deserialise(str);
    // A null tree can mean the text null or a text that did not parse, so the text itself is
    // looked at. The first answers a null pointer, which DataSaver replaces with defaults; the
    // second throws.
    if (tree.IsNull()) {
        if (IsNullText(str)) return nullptr;
        Unreadable("not JSON");
    }
    switch (type.kind) {
        case SavedKind::Record:
            if (!tree.IsObject()) Unreadable("an object was expected for " + type.name);
            // A document may be stored as a type derived from the requested one, so it goes to
            // NewRecord; Value would insist on the exact type.
            return Reader::NewRecord(type, tree.AsObject());
        case SavedKind::List:
        case SavedKind::FixedArray:
        case SavedKind::Dictionary: return Reader::NewContainer(type, tree);
        case SavedKind::Unregistered:
            throw Base::InvalidOperationException("A document of a type that was never registered was read.");
        // Scalars and enumerations have no create function, so there is no way to make a new
        // object of them here.
        default: throw Base::NotSupportedException("A saved document is a record or a container.");
    }
}

}  // namespace Vitrel::Gameplay
