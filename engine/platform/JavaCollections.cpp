#include "engine/platform/JavaCollections.h"

#include <atomic>
#include <memory>

#include "engine/platform/JavaStandInClass.h"

namespace Engine::JavaCollections {
namespace {

struct StringState {
    std::string text;
};
struct ListState {
    std::vector<JavaValue> elements;
};
using Entries = std::vector<std::pair<JavaValue, JavaValue>>;
struct MapState {
    std::shared_ptr<const Entries> entries;
};
struct IteratorState {
    std::shared_ptr<const Entries> entries;
    std::atomic<size_t> next{0};
};
struct EntryState {
    JavaValue key;
    JavaValue value;
};

const std::shared_ptr<const JavaStandInClass>& StringType() {
    static const std::shared_ptr<const JavaStandInClass> s_class = [] {
        auto cls = std::make_shared<JavaStandInClass>(StringClass);
        cls->Method("toString", 0, [](JavaStandInCall& call) { return JavaValue(NativeOf<StringState>(call)->text); });
        cls->Method("length", 0, [](JavaStandInCall& call) {
            return JavaValue(static_cast<int32_t>(NativeOf<StringState>(call)->text.size()));
        });
        return cls;
    }();
    return s_class;
}

const std::shared_ptr<const JavaStandInClass>& ListType() {
    static const std::shared_ptr<const JavaStandInClass> s_class = [] {
        auto cls = std::make_shared<JavaStandInClass>(ListClass);
        cls->Method("size", 0, [](JavaStandInCall& call) {
            return JavaValue(static_cast<int32_t>(NativeOf<ListState>(call)->elements.size()));
        });
        cls->Method("get", 1, [](JavaStandInCall& call) {
            const auto& elements = NativeOf<ListState>(call)->elements;
            int32_t index = call.Int(0);
            if (index < 0 || static_cast<size_t>(index) >= elements.size()) {
                call.Fail("IndexOutOfBoundsException: index " + std::to_string(index) + ", size " +
                          std::to_string(elements.size()));
            }
            return elements[static_cast<size_t>(index)];
        });
        return cls;
    }();
    return s_class;
}

const std::shared_ptr<const JavaStandInClass>& EntryType() {
    static const std::shared_ptr<const JavaStandInClass> s_class = [] {
        auto cls = std::make_shared<JavaStandInClass>("java.util.Map$Entry");
        cls->Method("getKey", 0, [](JavaStandInCall& call) { return NativeOf<EntryState>(call)->key; });
        cls->Method("getValue", 0, [](JavaStandInCall& call) { return NativeOf<EntryState>(call)->value; });
        return cls;
    }();
    return s_class;
}

const std::shared_ptr<const JavaStandInClass>& IteratorType() {
    static const std::shared_ptr<const JavaStandInClass> s_class = [] {
        auto cls = std::make_shared<JavaStandInClass>("java.util.Iterator");
        cls->Method("hasNext", 0, [](JavaStandInCall& call) {
            auto state = NativeOf<IteratorState>(call);
            return JavaValue(state->next.load() < state->entries->size());
        });
        cls->Method("next", 0, [](JavaStandInCall& call) {
            auto state = NativeOf<IteratorState>(call);
            size_t index = state->next.fetch_add(1);
            if (index >= state->entries->size()) call.Fail("NoSuchElementException");
            auto object = std::make_shared<JavaStandInObject>(EntryType());
            const auto& [key, value] = (*state->entries)[index];
            object->SetNative(std::make_shared<EntryState>(EntryState{key, value}));
            return JavaValue(JavaObject(object));
        });
        return cls;
    }();
    return s_class;
}

JavaValue NewIterator(const std::shared_ptr<const Entries>& entries) {
    auto object = std::make_shared<JavaStandInObject>(IteratorType());
    auto state = std::make_shared<IteratorState>();
    state->entries = entries;
    object->SetNative(state);
    return JavaValue(JavaObject(object));
}

const std::shared_ptr<const JavaStandInClass>& EntrySetType() {
    static const std::shared_ptr<const JavaStandInClass> s_class = [] {
        auto cls = std::make_shared<JavaStandInClass>("java.util.LinkedHashMap$EntrySet");
        cls->Method("size", 0, [](JavaStandInCall& call) {
            return JavaValue(static_cast<int32_t>(NativeOf<MapState>(call)->entries->size()));
        });
        cls->Method("iterator", 0, [](JavaStandInCall& call) { return NewIterator(NativeOf<MapState>(call)->entries); });
        return cls;
    }();
    return s_class;
}

const std::shared_ptr<const JavaStandInClass>& MapType() {
    static const std::shared_ptr<const JavaStandInClass> s_class = [] {
        auto cls = std::make_shared<JavaStandInClass>(MapClass);
        cls->Method("size", 0, [](JavaStandInCall& call) {
            return JavaValue(static_cast<int32_t>(NativeOf<MapState>(call)->entries->size()));
        });
        cls->Method("entrySet", 0, [](JavaStandInCall& call) {
            auto set = std::make_shared<JavaStandInObject>(EntrySetType());
            set->SetNative(std::make_shared<MapState>(*NativeOf<MapState>(call)));
            return JavaValue(JavaObject(set));
        });
        return cls;
    }();
    return s_class;
}

}  // namespace

JavaObject NewString(std::string text) {
    auto object = std::make_shared<JavaStandInObject>(StringType());
    object->SetNative(std::make_shared<StringState>(StringState{std::move(text)}));
    return JavaObject(object);
}

std::optional<std::string> StringOf(const JavaObject& object) {
    auto* standIn = dynamic_cast<JavaStandInObject*>(object.Instance().get());
    if (!standIn) return std::nullopt;
    auto state = standIn->Native<StringState>();
    if (!state) return std::nullopt;
    return state->text;
}

JavaObject NewList(std::vector<JavaValue> elements) {
    auto object = std::make_shared<JavaStandInObject>(ListType());
    object->SetNative(std::make_shared<ListState>(ListState{std::move(elements)}));
    return JavaObject(object);
}

JavaObject NewMap(std::vector<std::pair<JavaValue, JavaValue>> entries) {
    auto object = std::make_shared<JavaStandInObject>(MapType());
    object->SetNative(std::make_shared<MapState>(MapState{std::make_shared<const Entries>(std::move(entries))}));
    return JavaObject(object);
}

}  // namespace Engine::JavaCollections
