#pragma once
// The separators numbers are written with, and the process-wide current
// choice that Base::Format's numeric formats use. The current format is the
// invariant one ("," and ".") until a culture scope of the localisation
// library makes a language's separators current while its text is built.
//
//   Base::NumberFormat german{".", ","};
//   Base::NumberFormat::SetCurrent(&german);
//   Base::Format("{0:N2}", 1234.5);   // "1.234,50"
//   Base::NumberFormat::SetCurrent(nullptr);   // invariant again
#include <string>

namespace Base {

struct NumberFormat {
    std::string GroupSeparator = ",";
    std::string DecimalSeparator = ".";

    static const NumberFormat& Invariant();
    // The format numeric formats use now. Any thread may read it.
    static const NumberFormat& Current();
    // Null restores the invariant format. The format is not copied: it must
    // stay alive while it is current (cultures keep theirs for the run).
    static void SetCurrent(const NumberFormat* format);
};

}  // namespace Base
