/*
 * Builds the menu bar once from the machine's menu table and sends every choice through the loop
 * driver as player input. Check marks are read back from the machine whenever a menu opens and
 * after each choice.
 */
#include "desktop/main_menu.hpp"

#include <QMenu>
#include <map>

#include "desktop/loop_driver.hpp"
#include "machine/machine.hpp"
#include "machine/menus.hpp"

namespace lodestone::desktop {

MainMenu::MainMenu(Machine& machine, LoopDriver& driver, QWidget* parent)
    : QMenuBar(parent), machine_(machine), driver_(driver) {
    setNativeMenuBar(false);
    std::map<std::string, QMenu*> menus;
    for (const MenuEntry& entry : menu_table()) {
        // A menu is created the first time the table names it, so menus appear in the table's
        // order.
        QMenu*& menu = menus[entry.menu];
        if (!menu) {
            menu = addMenu(QString::fromStdString(entry.menu));
            connect(menu, &QMenu::aboutToShow, this, [this] { refresh_checks(); });
        }
        if (entry.caption.empty()) {
            menu->addSeparator();
            continue;
        }
        QString text = QString::fromStdString(entry.caption);
        // The key is only shown: a real shortcut would compete with the board's key map.
        if (!entry.shortcut.empty()) text += '\t' + QString::fromStdString(entry.shortcut);
        QAction* action = menu->addAction(text);
        const std::string path = entry.menu + "/" + entry.caption;
        if (entry.checked) {
            action->setCheckable(true);
            checkable_.emplace_back(action, path);
        }
        // The path is captured by value, because the entry's string is gone once the constructor
        // returns.
        connect(action, &QAction::triggered, this, [this, path] { choose(path); });
    }
    refresh_checks();
}

void MainMenu::choose(const std::string& path) {
    // The choice is dropped if a handler is running; the check marks are refreshed either way.
    driver_.input([&] { machine_.choose_menu(path); });
    refresh_checks();
}

void MainMenu::refresh_checks() {
    for (const auto& [action, path] : checkable_)
        action->setChecked(machine_.menus->checked(path));
}

} // namespace lodestone::desktop
