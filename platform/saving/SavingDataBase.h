#pragma once
// The common base of every saved document. A document that is loaded with no
// saved text, or with text that cannot be read, is reset with ToDefault, so
// each document says what its defaults are.

namespace Vitrel::Saving {

class SavingDataBase {
public:
    virtual ~SavingDataBase() = default;

    // Sets every saved field of the document to its default value.
    virtual void ToDefault() = 0;

protected:
    SavingDataBase() = default;
    // Copying goes through the derived document, never through the base.
    SavingDataBase(const SavingDataBase&) = default;
    SavingDataBase& operator=(const SavingDataBase&) = default;
};

}  // namespace Vitrel::Saving
