#include "mainboard/attract.hpp"

#include "core/machine.hpp"

namespace lodestone {

Attract::Attract(Machine& m) : m_(m) {}

} // namespace lodestone
