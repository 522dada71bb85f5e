// The main board's load and activation, the shutdown, a new game and the statistics
// reset.
#pragma once

namespace lodestone {

class Machine;

class Startup {
  public:
    explicit Startup(Machine& m) : m_(m) {}

    void load_main_board();
    void main_activated();
    void shutdown();
    // A request from the system to end (a logout, a Ctrl+C): both files are saved as the
    // shutdown saves them, without the name entry, and the program ends.
    void terminate();
    // From the menu: asks first when there is money in the machine.
    void new_game_from_menu();
    // From the hidden hold sequence, and after the menu's question.
    void new_game();
    // From the statistics screen's reset: asks first.
    void reset_statistics_asked();

  private:
    Machine& m_;
};

} // namespace lodestone
