#pragma once

#include <iosfwd>

#include "drive/driver.h"

namespace zorvi {

// Runs one command a line and answers each with one line of JSON. False if any could not be carried out.
bool runScript(Driver& driver, std::istream& commands, std::ostream& answers);

}  // namespace zorvi
