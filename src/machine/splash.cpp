#include "machine/splash.hpp"

#include "machine/machine.hpp"
#include "machine/startup.hpp"
#include "mainboard/main_board.hpp"

namespace lodestone {

Splash::Splash(Machine& m)
    : BoardModule(m.board_host(), splash_layout()), m_(m), timer1_(timer("Timer1")) {
    m_.loop.set_handler(timer1_, [this] { tick(); });
    add_variables(*this);
}

void Splash::open() {
    count = 0;
    m_.open_window(surface);
    m_.show_window(surface);
    // The tune is opened before the options are read, whatever the sound option.
    m_.state.music_path = "\"" + (m_.program_folder / "sounds" / "music.mid").string() + "\"";
    m_.platform.music_command("open " + m_.state.music_path + " type sequencer  alias mid1");
}

void Splash::tick() {
    if (count != 34) {
        ++count;
        return;
    }
    // The 35th tick: the splash goes and the main board comes.
    m_.loop.stop(timer1_);
    m_.close_window(surface);
    m_.state.version_text = "2.01";
    m_.platform.play_sound("repeat.wav"); // always: the sound option is not read yet
    m_.startup->load_main_board();
    m_.show_window(m_.main.surface);
    m_.activate(m_.main.surface);
}

} // namespace lodestone
