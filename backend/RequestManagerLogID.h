#pragma once
// The request library's log category, "SERVER_API".
namespace Corvane::RequestManager {

struct LogID {
    static int SERVER_API();
};

}  // namespace Corvane::RequestManager
