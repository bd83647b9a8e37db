/*
 * Turns an InitType into a new initializer, or throws when the type has none.
 */
#include "shell/startup/InitializerCreator.h"

#include "base/Exceptions.h"
#include "base/Format.h"
#include "shell/startup/QueueInitializer.h"

namespace Mirel::Initialize {

std::shared_ptr<IInitializer<IInitTask>> InitializerCreator::Create(InitType type) {
    switch (type) {
        case InitType::Queue: return std::make_shared<QueueInitializer>();
        case InitType::Graph: throw Base::NotImplementedException("Not implemented yet");
    }
    // Reached only by a value that matches no case, such as an arbitrary integer cast to InitType.
    throw Base::ArgumentOutOfRangeException(Base::Format("Unhandled type {0}", static_cast<int32_t>(type)));
}

}  // namespace Mirel::Initialize
