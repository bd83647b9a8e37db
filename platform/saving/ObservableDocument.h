#pragma once
// A saved document whose every set raises Changed, also when the value did
// not change, so whoever shows or applies it can follow at once.
#include "base/Event.h"
#include "platform/saving/SavingDataBase.h"

namespace Vitrel::Saving {

class ObservableDocument : public SavingDataBase {
public:
    Base::Event<> Changed;

protected:
    template <typename T>
    void Store(T& field, T value) {
        field = value;
        Changed.Invoke();
    }
};

}  // namespace Vitrel::Saving
