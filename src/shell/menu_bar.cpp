/*
 * Builds the one menu bar shared by the application and its windows. The constructor fills a File
 * menu and then a Help menu through AddItem, which names, captions and enables each item and hangs
 * it either on the bar or on a menu already appended. Get and Release make and drop the single
 * instance kept here, and MenuItemNamed finds an item by name on any bar.
 */
#include "shell/menu_bar.h"

#include "platform/errors.h"

namespace {
// Null before the first Get and again after Release; a Get after Release builds a fresh bar.
std::shared_ptr<MenuBar1> instance;
}

std::shared_ptr<MenuBar1> MenuBar1::Get() {
  if (!instance) instance = std::make_shared<MenuBar1>();
  return instance;
}

void MenuBar1::Release() { instance.reset(); }

MenuBar1::MenuBar1() {
  Untitled0();
  Untitled1();
}

void MenuBar1::Untitled0() {
  // Each menu must be appended before its items, because AddItem finds the parent by name and
  // raises the nil-object error when it is absent.
  AddItem(std::make_unique<platform::MenuItem>(), "", "FileMenu", "&File", "");
  AddItem(std::make_unique<platform::MenuItem>(), "FileMenu", "FileNewGame", "&Begin Again", "");
  AddItem(std::make_unique<platform::QuitMenuItem>(), "FileMenu", "FileQuit", "&Quit", "Cmd+Q");
}

void MenuBar1::Untitled1() {
  AddItem(std::make_unique<platform::MenuItem>(), "", "HelpMenu", "Help", "");
  AddItem(std::make_unique<platform::MenuItem>(), "HelpMenu", "HelpQVRoraduDodazizuVoziHelp",
          "QV Vader Azava Zezu &Help", "Cmd+H");
  AddItem(std::make_unique<platform::AppleMenuItem>(), "HelpMenu", "HelpAboutQVRoraduDodazizuVozi",
          "&About QV Vader Azava Zezu", "");
  AddItem(std::make_unique<platform::PrefsMenuItem>(), "HelpMenu", "HelpPreferences", "&Preferences...", "");
}

// Each item is set up whole before it is appended; menus go on the bar, items on their menu.
void MenuBar1::AddItem(std::unique_ptr<platform::MenuItem> item, const std::string& menuName,
                       const std::string& name, const std::string& text, const std::string& shortcut) {
  item->Name(name);
  item->AutoEnable(true);
  item->Text(text);
  item->KeyboardShortcut(shortcut);
  if (menuName.empty()) {
    Append(std::move(item));
    return;
  }
  platform::MenuItem* menu = Child(menuName);
  if (!menu) platform::RaiseNilObjectException("no such menu");
  menu->Append(std::move(item));
}

platform::MenuItem& MenuItemNamed(const std::shared_ptr<platform::MenuBar>& bar, const std::string& name) {
  platform::MenuItem* item = bar ? bar->Find(name) : nullptr;
  if (!item) platform::RaiseNilObjectException("no such menu item");
  return *item;
}
