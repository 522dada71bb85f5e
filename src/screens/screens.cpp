/*
 * Keeps only the machine reference; nothing else happens on construction or destruction.
 */
#include "screens/screens.hpp"

#include "core/machine.hpp"

namespace lodestone {

Screens::Screens(Machine& m) : m_(m) {}

Screens::~Screens() = default;

} // namespace lodestone
