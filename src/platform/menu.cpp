/*
 * Keeps a menu's items in the order they were appended, and finds an item by name among its direct
 * children or anywhere below it, depth-first.
 */
#include "platform/menu.h"

namespace platform {

void MenuItem::Append(std::unique_ptr<MenuItem> item) { items_.push_back(std::move(item)); }

MenuItem* MenuItem::Child(const std::string& name) const {
  for (const auto& item : items_)
    if (item->Name() == name) return item.get();
  return nullptr;
}

MenuItem* MenuItem::Find(const std::string& name) {
  // The item itself comes before any item below it of the same name, and among duplicates the
  // first one met depth-first is returned.
  if (name_ == name) return this;
  for (const auto& item : items_)
    if (MenuItem* found = item->Find(name)) return found;
  return nullptr;
}

}  // namespace platform
