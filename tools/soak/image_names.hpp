// The names of the pictures in the image library, read from the art generator's list when
// the build is configured.
#pragma once

#include <span>
#include <string_view>

namespace lodestone::soak {

extern const std::span<const std::string_view> image_names;

} // namespace lodestone::soak
