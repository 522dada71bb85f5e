// For the desktop benchmark only (bench/desktop): `lodestone-smoke --bench MODE` makes the
// game report on stdout, counted in its main board's window:
//   painted MS CPU  once, when the main board has first been painted (MS: since the
//                epoch; CPU: seconds of processor time the program has used so far)
//   paints N     every second after that: how many times the window was repainted in all
// MODE attract also empties the credits and the bank once the main board shows, so that
// the machine goes into attract mode ten seconds later.
#pragma once

#include <QString>

namespace lodestone {
class Machine;
namespace desktop {
class DesktopPlatform;
class LoopDriver;
} // namespace desktop
} // namespace lodestone

namespace lodestone::app {

void start_bench_probe(desktop::DesktopPlatform& platform, Machine& machine,
                       desktop::LoopDriver& driver, const QString& mode);

} // namespace lodestone::app
