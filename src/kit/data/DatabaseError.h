#pragma once

#include <stdexcept>

namespace kit {

// A failure of the store with a message fit to show the user as it is.
struct DatabaseError : std::runtime_error
{
    using runtime_error::runtime_error;
};

} // namespace kit
