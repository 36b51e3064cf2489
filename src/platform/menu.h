#pragma once

#include <memory>
#include <string>
#include <vector>

namespace platform {

// A menu or a menu item: menus are items that hold items.
class MenuItem {
 public:
  enum class Kind { Plain, Quit, Apple, Prefs };

  explicit MenuItem(Kind kind = Kind::Plain) : kind_(kind) {}
  virtual ~MenuItem() = default;

  Kind kind() const { return kind_; }
  const std::string& Name() const { return name_; }
  void Name(std::string value) { name_ = std::move(value); }
  // An ampersand marks the access letter and is not shown.
  const std::string& Text() const { return text_; }
  void Text(std::string value) { text_ = std::move(value); }
  // "Cmd+Q" and the like; empty for none.
  const std::string& KeyboardShortcut() const { return shortcut_; }
  void KeyboardShortcut(std::string value) { shortcut_ = std::move(value); }
  bool AutoEnable() const { return autoEnable_; }
  void AutoEnable(bool value) { autoEnable_ = value; }
  bool Enabled() const { return enabled_; }
  void Enabled(bool value) { enabled_ = value; }

  void Append(std::unique_ptr<MenuItem> item);
  MenuItem* Child(const std::string& name) const;  // a direct child, or nullptr
  MenuItem* Find(const std::string& name);         // this item or any below it, or nullptr
  int Count() const { return static_cast<int>(items_.size()); }
  MenuItem& Item(int i) const { return *items_.at(i); }

 private:
  Kind kind_;
  std::string name_, text_, shortcut_;
  bool autoEnable_ = false;
  bool enabled_ = true;
  std::vector<std::unique_ptr<MenuItem>> items_;
};

class QuitMenuItem : public MenuItem {
 public:
  QuitMenuItem() : MenuItem(Kind::Quit) {}
};
class AppleMenuItem : public MenuItem {
 public:
  AppleMenuItem() : MenuItem(Kind::Apple) {}
};
class PrefsMenuItem : public MenuItem {
 public:
  PrefsMenuItem() : MenuItem(Kind::Prefs) {}
};

class MenuBar : public MenuItem {};

}  // namespace platform
