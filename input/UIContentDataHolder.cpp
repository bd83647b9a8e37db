/*
 * A function-local static builds the one holder on first call.
 */
#include "input/UIContentDataHolder.h"

namespace Vitrel::Input {

UIContentDataHolder& UIContentDataHolder::GetInstance() {
    static UIContentDataHolder s_instance;
    return s_instance;
}

}  // namespace Vitrel::Input
