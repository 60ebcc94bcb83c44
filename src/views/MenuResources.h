#pragma once

#include <utility>
#include <vector>

// The menu definitions of the program: the main menu, the toolbar drop-downs and the pieces the
// context menus are built from. Texts come from the string table by menu number and item.
namespace abe::menus {

inline constexpr int kSeparator = 0;
// A popup without a title (the first submenu of a context or drop-down menu).
inline constexpr int kUntitledPopup = -1000;

// An item: a command ID (> 0), a separator (0), popup number n of its menu (-n, titled by
// MenuStr(menu, n)) or an untitled popup; popups hold their items.
struct MenuItem
{
    MenuItem(int itemId, std::vector<MenuItem> children = {}) : id(itemId), items(std::move(children)) {}

    int id;
    std::vector<MenuItem> items;
};

// The items of a menu resource (128, 138-140, 143, 171, 172, 174, 175, 177-180); null for others.
const std::vector<MenuItem>* MenuResource(int menu);

} // namespace abe::menus
