// Where the game finds its files: pictures and sounds beside the program, the saved
// state (game.dat, hscore.dat) beside the program too unless that folder is read-only.
#pragma once

#include <QString>

namespace lodestone::app {

// The folder of the running executable.
QString program_folder();

// The folder of the game's pictures and sounds (images/, sounds/): the program folder in a
// build tree, the installed data folder (../share/lodestone from the program) once installed.
QString data_folder(const QString& program);

// The folder for game.dat and hscore.dat, created when missing: LODESTONE_DATA_DIR when
// set (for tests), else the program folder when it is writable, else
// $XDG_DATA_HOME/lodestone (or ~/.local/share/lodestone).
QString state_folder(const QString& program);

// Where the saved files are first read from when the state folder has none yet: the
// program folder when it is read-only (the files an installer put beside the game), else
// nothing.
QString first_read_folder(const QString& program);

} // namespace lodestone::app
