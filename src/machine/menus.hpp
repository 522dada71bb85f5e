// The main board's menu bar: Game, Options and Help, with the check marks of the options.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lodestone {

class Machine;

struct MenuEntry {
    std::string menu;    // "Game"
    std::string caption; // "New"; empty for a separator
    std::function<void(Machine&)> action;
    // Whether the entry carries a check mark; empty for entries without one.
    std::function<bool(const Machine&)> checked;
    std::string shortcut; // shown beside the entry ("F1")
};

// The entries in their order, separators included.
const std::vector<MenuEntry>& menu_table();

class Menus {
  public:
    explicit Menus(Machine& m) : m_(m) {}
    // Runs the entry named "Menu/Entry"; false when there is none.
    bool choose(const std::string& path);
    // Whether "Menu/Entry" carries a check mark; false for unknown entries.
    bool checked(const std::string& path) const;
    const MenuEntry* find(const std::string& path) const;

  private:
    Machine& m_;
};

// The maker's web site.
extern const char* const help_url;
extern const char* const home_url;

} // namespace lodestone
