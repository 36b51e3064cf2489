#pragma once

#include <memory>
#include <string>

#include "platform/menu.h"

// The one menu bar of the application and of every window.
class MenuBar1 : public platform::MenuBar {
 public:
  // The single instance, built on first use.
  static std::shared_ptr<MenuBar1> Get();
  // Ends the run's hold on the bar.
  static void Release();

  MenuBar1();
  void Untitled0();  // the File menu
  void Untitled1();  // the Help menu

 private:
  void AddItem(std::unique_ptr<platform::MenuItem> item, const std::string& menuName, const std::string& name,
               const std::string& text, const std::string& shortcut);
};

// The item of that name on a menu bar; raises the nil-object error when there is none.
platform::MenuItem& MenuItemNamed(const std::shared_ptr<platform::MenuBar>& bar, const std::string& name);
