#pragma once
// The analytics library's authored types: the component on the
// "AnalyticsManager" template, its two stores and the providers.

namespace Corvane::Analytics {

void RegisterContentTypes();

}  // namespace Corvane::Analytics
