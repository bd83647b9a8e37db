#pragma once
// The analytics library's log category, "Analytics".

namespace Corvane::Analytics {

class LogID {
public:
    static int ANALYTICS();
};

}  // namespace Corvane::Analytics
