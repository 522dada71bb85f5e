// What the fuzz targets of the saved files share.
#pragma once

#include <string>

// Whether a text can be written between double quotes on a line of its own and read back
// unchanged: anything but a line feed, quotes included.
inline bool fits_a_line(const std::string& text) {
    return text.find('\n') == std::string::npos;
}
