#pragma once
// The culture numbers are formatted and text is upper-cased with. A stack
// that starts with the invariant culture; each scope puts a culture on top
// and makes its number separators Base::Format's current ones, and its end
// takes the top off again. Scopes nest strictly; main thread only.
//
//   {
//       auto scope = CultureScope::LocalCultureScope();   // the language's culture
//       text = Base::Format("{0:N0}", score);             // "1.234.567" in German
//   }                                                     // invariant again
#include "localisation/CultureInfo.h"

namespace Corvane::Localisation {

class CultureScope {
public:
    class [[nodiscard]] _CultureScope {
    public:
        _CultureScope(const _CultureScope&) = delete;
        _CultureScope& operator=(const _CultureScope&) = delete;
        ~_CultureScope() { CultureScope::Pop(); }

    private:
        friend class CultureScope;
        _CultureScope() = default;
    };

    // The current language's culture; the invariant one when no
    // localisation manager exists.
    static _CultureScope LocalCultureScope();
    static _CultureScope InvariantCultureScope();
    // The culture must outlive the scope (those of GetCultureInfo live for
    // the whole run).
    static _CultureScope CustomCultureScope(const CultureInfo& cultureInfo);

    // The culture on top of the stack.
    static const CultureInfo& CurrentCulture();

private:
    static _CultureScope Push(const CultureInfo& culture);
    static void Pop();
    static void MakeTopCurrent();
};

}  // namespace Corvane::Localisation
