#pragma once
// The cloud provider's own log category, "AnalyticsAmazon".

namespace Corvane::Analytics::Amazon {

class LogID {
public:
    static int ANALYTICS();
};

}  // namespace Corvane::Analytics::Amazon
