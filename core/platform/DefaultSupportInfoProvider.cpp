#include "base/DateTime.h"
#include "core/platform/ISupportInfoProvider.h"
#include "core/platform/Parameters.h"

namespace Corvane::Core {

void DefaultSupportInfoProvider::AppendSupportArgs(SupportArgs& args) const {
    args.Set("os", Parameters::OS());
    args.Set("osversion", Parameters::OsVersion());
    args.Set("device", Parameters::DeviceName());
    args.Set("locale", Parameters::Locale());
    args.Set("appname", Parameters::AppShortName());
    args.Set("bundleversion", Parameters::AppVersion());
    args.Set("datetime", Base::DateTime::Now().ToString("dd-MM-yyyy HH:mm"));
}

}  // namespace Corvane::Core
