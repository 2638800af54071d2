#pragma once

#include <string>

namespace host {

// The manual page fizzlecrate(6) in roff, written from the same option and key
// tables as --help.
std::string manPage();

}  // namespace host
