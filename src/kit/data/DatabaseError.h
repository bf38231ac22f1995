#pragma once

#include <stdexcept>

namespace kit {

// A failure of the store with a message fit to show the user as it is.
struct DatabaseError : std::runtime_error
{
    using runtime_error::runtime_error;
};

// A refusal that has already been explained to the user (a guard showed its box):
// callers unwind quietly.
struct AbortedError : std::runtime_error
{
    AbortedError();
};

} // namespace kit
