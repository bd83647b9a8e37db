#pragma once
// Adds key/value facts to the customer-support link. Keys keep the place of
// their first insertion; a later provider setting a key replaces its value.
#include <string>

#include "core/collections/InsertionOrderedMap.h"

namespace Corvane::Core {

using SupportArgs = Collections::InsertionOrderedMap<std::string, std::string>;

class ISupportInfoProvider {
public:
    virtual ~ISupportInfoProvider() = default;
    virtual void AppendSupportArgs(SupportArgs& argsDictionary) const = 0;
};

// The app's and the device's facts: os, osversion, device, locale, appname,
// bundleversion and the local time as "dd-MM-yyyy HH:mm".
class DefaultSupportInfoProvider : public ISupportInfoProvider {
public:
    void AppendSupportArgs(SupportArgs& argsDictionary) const override;
};

}  // namespace Corvane::Core
