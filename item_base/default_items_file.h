// The items file a program takes when it is given none: the designed window's own, and the
// tool's and the table editor's default, in the current folder.
#pragma once

#include <string>
#include <string_view>

// Written as on the system the window was designed for: the backslash is the folder separator.
inline constexpr std::string_view DataFileName = "data\\vdmitems.dat";

// DataFileName as this system spells it: the one place where the backslash is converted.
const std::string& ItemsFileName();
