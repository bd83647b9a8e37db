#pragma once
// The screen base over a content type TData and a context type TCtx: it
// checks and keeps the content, shows the object and runs the screen's
// showing and hiding routines. Screens fill in the On... steps and their own
// Activate and Deactivate.
#include <functional>
#include <memory>
#include <typeinfo>
#include <type_traits>
#include <utility>

#include "base/Exceptions.h"
#include "base/Format.h"
#include "base/Routine.h"
#include "engine/runtime/GameObject.h"
#include "ui/screens/framework/UIControllerBase.h"

namespace Mirel::UI {

template <typename TData, typename TCtx>
class UIController : public UIControllerBase {
    static_assert(std::is_base_of_v<Data::IUIControllerData, TData>, "a screen's content is controller data");
    static_assert(std::is_base_of_v<IUIContext, TCtx>, "a screen's context is a UI context");

public:
    // Null stays null; content of another type is refused and nothing is kept.
    void Init(std::shared_ptr<Data::IUIControllerData> data) override {
        std::shared_ptr<TData> typed = Cast<TData>(std::move(data));
        _data = typed;
        OnIniting(std::move(typed));
    }

    void SetContext(std::shared_ptr<IUIContext> context) override { OnSetContext(Cast<TCtx>(std::move(context))); }

    void Show() override {
        if (!_data) throw Base::Exception("Initialize ui first!");
        gameObject()->SetActive(true);
        Base::Routine showing = OnShowing();
        if (showing.IsValid()) StartCoroutine(std::move(showing));
    }

    // Without a hiding routine the callback runs at once, before OnDisposing;
    // with one it runs when the routine ends, after OnDisposing. A screen
    // whose object is already hidden cannot play its routine: its callback
    // runs at once too, so the manager still gets to destroy it.
    void Close(std::function<void()> callback) override {
        Base::Routine hiding = OnHiding();
        if (hiding.IsValid() && gameObject()->activeInHierarchy()) {
            StartCoroutine(HideThen(std::move(hiding), std::move(callback)));
        } else if (callback) {
            callback();
        }
        OnDisposing();
    }

protected:
    UIController() = default;
    UIController(const UIController&) = default;

    virtual void OnIniting(std::shared_ptr<TData> data) = 0;
    virtual void OnSetContext(std::shared_ptr<TCtx> context) = 0;
    // An empty routine (Base::Routine{}) means there is nothing to run.
    virtual Base::Routine OnShowing() = 0;
    virtual Base::Routine OnHiding() = 0;
    virtual void OnDisposing() = 0;

    std::shared_ptr<TData> _data;

private:
    template <typename T, typename From>
    static std::shared_ptr<T> Cast(std::shared_ptr<From> value) {
        if (!value) return nullptr;
        std::shared_ptr<T> typed = std::dynamic_pointer_cast<T>(value);
        if (!typed) {
            const From& given = *value;
            throw Base::InvalidCastException(Base::Format("Unable to cast object of type '{0}' to type '{1}'.",
                                                          typeid(given).name(), typeid(T).name()));
        }
        return typed;
    }

    static Base::Routine HideThen(Base::Routine hiding, std::function<void()> callback) {
        co_yield hiding;
        if (callback) callback();
    }
};

}  // namespace Mirel::UI
