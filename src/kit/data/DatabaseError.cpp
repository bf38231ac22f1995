/*
 * Gives AbortedError its fixed message, "Operation aborted".
 */
#include "kit/data/DatabaseError.h"

namespace kit {

AbortedError::AbortedError() : std::runtime_error("Operation aborted")
{
}

} // namespace kit
