// The main board's menu bar, built from the machine's menu table: Game, Options and
// Help in the table's order, separators where the table has them, and the options' check
// marks as the machine reports them. Entries show their key beside them, but the keys
// themselves belong to the board's key map.
#pragma once

#include <QMenuBar>
#include <string>
#include <utility>
#include <vector>

namespace lodestone {
class Machine;
}

namespace lodestone::desktop {

class LoopDriver;

class MainMenu : public QMenuBar {
  public:
    MainMenu(Machine& machine, LoopDriver& driver, QWidget* parent = nullptr);

    // Sets every check mark from the machine's options.
    void refresh_checks();

  private:
    void choose(const std::string& path);

    Machine& machine_;
    LoopDriver& driver_;
    std::vector<std::pair<QAction*, std::string>> checkable_; // action, "Menu/Entry"
};

} // namespace lodestone::desktop
