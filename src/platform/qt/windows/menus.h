#pragma once

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <memory>
#include <utility>
#include <vector>

#include "platform/menu.h"

namespace platform::qt {

// The program's menus as Qt shows them: one set of menus and actions built from the menu
// bar model and shared by the menu bar of every window, so an item has one QAction
// whichever window is in front. The program has one model; a new one replaces the menus
// of the old. Choosing an item goes through the platform, which updates the items first
// and refuses a disabled one.
class QtMenus {
 public:
  QtMenus();
  ~QtMenus();
  QtMenus(const QtMenus&) = delete;
  QtMenus& operator=(const QtMenus&) = delete;

  // Shows the model's menus in the bar; no model leaves the bar empty.
  void Install(QMenuBar& bar, const std::shared_ptr<MenuBar>& model);
  // Brings every item's enabled state up to date and shows it.
  void Update();
  // The action of the item of that name, or nullptr.
  QAction* ActionNamed(const std::string& name) const;

 private:
  void Build(const std::shared_ptr<MenuBar>& model);
  QMenu* BuildMenu(const MenuItem& menu, QWidget* parent);
  QAction* BuildAction(const MenuItem& item, QObject* parent);
  void Fill(QMenuBar& bar, bool withMenus) const;

  std::weak_ptr<MenuBar> model_;
  std::vector<std::unique_ptr<QMenu>> menus_;
  std::unique_ptr<QObject> actionOwner_;
  // Each item with the action that shows it (a menu's own action for a menu).
  std::vector<std::pair<const MenuItem*, QAction*>> bindings_;
};

}  // namespace platform::qt
