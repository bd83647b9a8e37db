/*
 * Keeps entries in one key-sorted table and serves them by type. The public getters and setters
 * are thin fronts for four private templates: GetValue and SetValue deal in scalars by value,
 * GetObject and SetObject share dictionaries and lists by pointer. A change raises the flag of the
 * dictionary it was made in and no higher, so IsModified on a parent finds it by walking down. The
 * formatter fills and reads the table directly, past these methods.
 */
#pragma once
// The string-keyed dictionary every chunk is. Typed access checks the kind
// a key holds; a set marks the dictionary modified only when the value
// actually changed, so an unchanged chunk keeps its cached bytes.
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "core/kvs/KVSEntryTable.h"
#include "core/kvs/KVSList.h"
#include "core/kvs/KVSTypeException.h"
#include "core/kvs/KVSValue.h"

namespace Corvane::Core::KVS::Data {

// It is a value, so it can be nested in another dictionary or a list, and it tracks modifications,
// so a parent's walk can ask it.
class KVSDictionary final : public IKVSValue, public IKVSTrackModifications {
public:
    static constexpr KVSKind Kind = KVSKind::Dictionary;
    int32_t KindNumber() const override { return static_cast<int32_t>(Kind); }

    std::vector<std::string> Keys() const;

    bool GetBool(std::string_view key, bool defaultValue = false) const { return GetValue<KVSValueBool>(key, defaultValue); }
    uint8_t GetByte(std::string_view key, uint8_t defaultValue = 0) const { return GetValue<KVSValueByte>(key, defaultValue); }
    int16_t GetShort(std::string_view key, int16_t defaultValue = 0) const { return GetValue<KVSValueShort>(key, defaultValue); }
    uint16_t GetUShort(std::string_view key, uint16_t defaultValue = 0) const { return GetValue<KVSValueUShort>(key, defaultValue); }
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const { return GetValue<KVSValueInt>(key, defaultValue); }
    uint32_t GetUInt(std::string_view key, uint32_t defaultValue = 0) const { return GetValue<KVSValueUInt>(key, defaultValue); }
    int64_t GetLong(std::string_view key, int64_t defaultValue = 0) const { return GetValue<KVSValueLong>(key, defaultValue); }
    uint64_t GetULong(std::string_view key, uint64_t defaultValue = 0) const { return GetValue<KVSValueULong>(key, defaultValue); }
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const { return GetValue<KVSValueFloat>(key, defaultValue); }
    double GetDouble(std::string_view key, double defaultValue = 0.0) const { return GetValue<KVSValueDouble>(key, defaultValue); }
    Decimal GetDecimal(std::string_view key, const Decimal& defaultValue) const { return GetValue<KVSValueDecimal>(key, defaultValue); }
    // A stored null string and an absent key both give nullopt under the default argument;
    // ContainsKey tells them apart.
    std::optional<std::string> GetString(std::string_view key, const std::optional<std::string>& defaultValue = std::nullopt) const {
        return GetValue<KVSValueString>(key, defaultValue);
    }
    DateTime GetDateTime(std::string_view key, const DateTime& defaultValue = DateTime()) const {
        return GetValue<KVSValueDateTime>(key, defaultValue);
    }

    // A setter does not change the kind a key holds: SetInt on a key holding a bool raises
    // KVSTypeException, so call RemoveKey first.
    void SetBool(std::string_view key, bool value) { SetValue<KVSValueBool>(key, value); }
    void SetByte(std::string_view key, uint8_t value) { SetValue<KVSValueByte>(key, value); }
    void SetShort(std::string_view key, int16_t value) { SetValue<KVSValueShort>(key, value); }
    void SetUShort(std::string_view key, uint16_t value) { SetValue<KVSValueUShort>(key, value); }
    void SetInt(std::string_view key, int32_t value) { SetValue<KVSValueInt>(key, value); }
    void SetUInt(std::string_view key, uint32_t value) { SetValue<KVSValueUInt>(key, value); }
    void SetLong(std::string_view key, int64_t value) { SetValue<KVSValueLong>(key, value); }
    void SetULong(std::string_view key, uint64_t value) { SetValue<KVSValueULong>(key, value); }
    void SetFloat(std::string_view key, float value) { SetValue<KVSValueFloat>(key, value); }
    void SetDouble(std::string_view key, double value) { SetValue<KVSValueDouble>(key, value); }
    void SetDecimal(std::string_view key, const Decimal& value) { SetValue<KVSValueDecimal>(key, value); }
    void SetString(std::string_view key, const std::optional<std::string>& value) { SetValue<KVSValueString>(key, value); }
    void SetDateTime(std::string_view key, const DateTime& value) { SetValue<KVSValueDateTime>(key, value); }

    // The stored object itself: changes through it show in the store.
    std::shared_ptr<KVSDictionary> GetDictionary(std::string_view key, bool createIfDoesntExist = false) {
        return GetObject<KVSDictionary>(key, createIfDoesntExist);
    }
    std::shared_ptr<KVSList> GetList(std::string_view key, bool createIfDoesntExist = false) {
        return GetObject<KVSList>(key, createIfDoesntExist);
    }
    // The dictionary is shared, not cloned, and the same pointer is returned; a caller that keeps
    // it can go on editing the stored object.
    std::shared_ptr<KVSDictionary> SetDictionary(std::string_view key, std::shared_ptr<KVSDictionary> dictionary) {
        return SetObject(key, std::move(dictionary));
    }
    std::shared_ptr<KVSList> SetList(std::string_view key, std::shared_ptr<KVSList> list) {
        return SetObject(key, std::move(list));
    }

    // True also for an entry holding null, although the getters answer with the default for it.
    bool ContainsKey(std::string_view key) const { return Values.Find(key) != nullptr; }
    void RemoveKey(std::string_view key);
    void Clear();

    // True when this dictionary or anything nested in it changed.
    bool IsModified() const override;
    // Sets the flag here and on everything nested, all the way down.
    void SetIsModified(bool value) override;

private:
    // The formatter needs the table itself to load in bulk, and sets m_mayHoldContainers when it
    // has read a nested container.
    friend class Corvane::Core::KVS::KVSFormatter;

    // An entry holding null (an unknown kind read from a file, or a null
    // object stored) reads as absent and is overwritten by a set.
    template <typename V>
    typename V::ValueType GetValue(std::string_view key, const typename V::ValueType& defaultValue) const {
        const auto* slot = Values.Find(key);
        if (!slot || !*slot) return defaultValue;
        if ((*slot)->KindNumber() != static_cast<int32_t>(V::Kind)) {
            // typeid on a reference to a polymorphic object gives the class actually stored, so
            // the exception names the real kind and not the interface.
            const IKVSValue& held = **slot;
            throw KVSTypeException(typeid(V), typeid(held));
        }
        // The kind check above is what makes this unchecked cast valid. The value is returned by
        // copy because a loaded scalar lives in the table's arena and must not be held beyond it.
        return static_cast<const V&>(**slot).Value();
    }

    template <typename V>
    void SetValue(std::string_view key, const typename V::ValueType& value) {
        auto* slot = Values.Find(key);
        if (slot && *slot) {
            if ((*slot)->KindNumber() != static_cast<int32_t>(V::Kind)) {
                const IKVSValue& held = **slot;
                throw KVSTypeException(typeid(V), typeid(held));
            }
            // The stored object is updated in place, so its slot stays as it is; setting 5 over 5
            // leaves the flag alone and the chunk keeps its cached bytes.
            if (static_cast<V&>(**slot).Update(value)) m_hasModifications = true;
            return;
        }
        auto created = std::make_shared<V>();
        created->Update(value);  // a refused value still stores the default under the new key
        // An entry holding null already has its key in the table, so its slot is filled; Insert is
        // only for keys the table lacks.
        if (slot) *slot = std::move(created);
        else Values.Insert(key, std::move(created));
        m_hasModifications = true;
    }

    template <typename V>
    std::shared_ptr<V> GetObject(std::string_view key, bool createIfDoesntExist) {
        // A key holding another kind raises even when createIfDoesntExist is true; only an absent
        // or null entry is created.
        auto* slot = Values.Find(key);
        if (slot && *slot) {
            if ((*slot)->KindNumber() != static_cast<int32_t>(V::Kind)) {
                const IKVSValue& held = **slot;
                throw KVSTypeException(typeid(V), typeid(held));
            }
            // The returned pointer shares ownership, so the container outlives its removal from
            // this dictionary while a caller holds it.
            return std::static_pointer_cast<V>(*slot);
        }
        if (!createIfDoesntExist) return nullptr;
        auto created = std::make_shared<V>();
        if (slot) *slot = created;
        else Values.Insert(key, created);
        // Creating the entry counts as a change even if the caller leaves the new container empty,
        // since the key itself must be written.
        m_hasModifications = true;
        m_mayHoldContainers = true;
        return created;
    }

    template <typename V>
    std::shared_ptr<V> SetObject(std::string_view key, std::shared_ptr<V> value) {
        // Unlike SetValue this makes no kind check: whatever the key held is replaced, and a null
        // value leaves an entry that reads as absent.
        if (auto* slot = Values.Find(key)) *slot = value;
        else Values.Insert(key, value);
        // Marked even when the same object is stored again, as the pointers are not compared.
        m_hasModifications = true;
        m_mayHoldContainers = true;
        return value;
    }

    // Covers this dictionary's own entries only. It is cleared through SetIsModified(false), which
    // the chunk calls after serialising or loading.
    bool m_hasModifications = false;
    // Set once a dictionary or list may have been stored: until then the
    // modification walks have nothing nested to visit.
    bool m_mayHoldContainers = false;
    KVSEntryTable Values;
};

}  // namespace Corvane::Core::KVS::Data
