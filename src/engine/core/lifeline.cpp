/*
 * Frees a lifeline's shared record and throws for an empty Ref.
 */
#include "engine/core/lifeline.h"

#include "engine/core/errors.h"
#include "engine/core/ref.h"

namespace orbwright::engine {

void Lifeline::Release() noexcept {
    // The count is not atomic, so holders must stay on one thread.
    if (--record->holders == 0) delete record;
}

void ThrowEmptyRef() { throw Fault("followed an empty Ref"); }

}  // namespace orbwright::engine
