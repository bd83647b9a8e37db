#include "platform/analytics/AmazonLogID.h"

#include "core/Log.h"

namespace Corvane::Analytics::Amazon {

int LogID::ANALYTICS() {
    static const int id = Core::LogCategories::CreateCategory("AnalyticsAmazon", Core::LogColour{1.0f, 0.6f, 0.0f, 1.0f});
    return id;
}

}  // namespace Corvane::Analytics::Amazon
