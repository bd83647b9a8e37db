/*
 * Leaves the whole countdown to the pool, so no Update is needed.
 */
#include "shell/visuals/AutoDestroyAfterTime.h"

#include "shell/visuals/PooledReturn.h"

namespace Vitrel {

void AutoDestroyAfterTime::OnEnable() { ReturnToGenericPoolAfter(gameObject(), _time); }

}  // namespace Vitrel
