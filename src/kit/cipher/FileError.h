#pragma once

#include <stdexcept>

namespace kit {

// A file that could not be opened, read, written or replaced; the text names the file.
struct FileError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

} // namespace kit
