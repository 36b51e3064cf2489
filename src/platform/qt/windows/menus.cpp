/*
 * Builds Qt menus and actions once per menu bar model and hangs the same menus in every window's
 * bar. Each built menu and action is paired with its model item in bindings_. Update uses these
 * pairs to set each action's enabled state whenever a menu is about to show, and ActionNamed uses
 * them to find an action by its item's name. A triggered action hands its item's name to
 * ChooseMenuItem.
 */
#include "platform/qt/windows/menus.h"

#include <QKeySequence>

#include "platform/application.h"
#include "platform/qt/events/error_relay.h"
#include "platform/qt/windows/wayland_activation.h"

namespace platform::qt {

namespace {

QKeySequence Shortcut(const std::string& shortcut) {
  QString keys = QString::fromStdString(shortcut);
  // Shortcuts written as "Cmd+Q" take Ctrl here, giving Ctrl+Q.
  keys.replace(QStringLiteral("Cmd+"), QStringLiteral("Ctrl+"));
  return QKeySequence(keys);
}

// Qt uses the role to place the about, preferences and quit items where the platform expects them;
// all other items keep NoRole.
QAction::MenuRole RoleOf(MenuItem::Kind kind) {
  switch (kind) {
    case MenuItem::Kind::Apple:
      return QAction::AboutRole;
    case MenuItem::Kind::Prefs:
      return QAction::PreferencesRole;
    case MenuItem::Kind::Quit:
      return QAction::QuitRole;
    default:
      return QAction::NoRole;
  }
}

}  // namespace

QtMenus::QtMenus() : actionOwner_(std::make_unique<QObject>()) {}

QtMenus::~QtMenus() = default;

void QtMenus::Install(QMenuBar& bar, const std::shared_ptr<MenuBar>& model) {
  // The menus are rebuilt only for a model other than the one already built, so a further window's
  // bar reuses them. A null model leaves this bar empty and keeps the built menus.
  if (model && model_.lock() != model) Build(model);
  Fill(bar, model != nullptr);
}

void QtMenus::Build(const std::shared_ptr<MenuBar>& model) {
  // Deleting a menu takes it off every bar that shows it.
  bindings_.clear();
  menus_.clear();
  // The fresh owner deletes the old leaf actions along with the old owner. bindings_ was cleared
  // first, so none of its pointers outlives them.
  actionOwner_ = std::make_unique<QObject>();
  model_ = model;
  for (int i = 0; i < model->Count(); ++i) menus_.emplace_back(BuildMenu(model->Item(i), nullptr));
}

QMenu* QtMenus::BuildMenu(const MenuItem& menu, QWidget* parent) {
  auto* built = new QMenu(QString::fromStdString(menu.Text()), parent);
  bindings_.emplace_back(&menu, built->menuAction());
  // Enabled states are refreshed whenever any menu opens, submenus included.
  QObject::connect(built, &QMenu::aboutToShow, [this] { RunGuarded([this] { Update(); }); });
  KeepFromActivatingItsWindow(*built);
  for (int i = 0; i < menu.Count(); ++i) {
    const MenuItem& item = menu.Item(i);
    if (item.Count() > 0)
      built->addMenu(BuildMenu(item, built));
    else
      built->addAction(BuildAction(item, actionOwner_.get()));
  }
  return built;
}

QAction* QtMenus::BuildAction(const MenuItem& item, QObject* parent) {
  auto* action = new QAction(QString::fromStdString(item.Text()), parent);
  action->setObjectName(QString::fromStdString(item.Name()));
  action->setMenuRole(RoleOf(item.kind()));
  if (!item.KeyboardShortcut().empty()) {
    action->setShortcut(Shortcut(item.KeyboardShortcut()));
    // Like a menu bar shared by every window: the keys work whichever window is in
    // front, a window without a menu bar or a close box included.
    action->setShortcutContext(Qt::ApplicationShortcut);
  }
  std::string name = item.Name();
  // The lambda copies the name, since the item may not outlive the action. The inner lambda runs
  // within the outer call, so its reference to the copy stays valid.
  QObject::connect(action, &QAction::triggered, [name] { RunGuarded([&name] { ChooseMenuItem(name); }); });
  bindings_.emplace_back(&item, action);
  return action;
}

void QtMenus::Fill(QMenuBar& bar, bool withMenus) const {
  bar.clear();
  if (!withMenus) return;
  for (const auto& menu : menus_) bar.addMenu(menu.get());
}

void QtMenus::Update() {
  // With the model gone, the bound item pointers are not followed.
  if (model_.expired()) return;
  UpdateMenus();
  for (auto& [item, action] : bindings_) action->setEnabled(item->Enabled());
}

QAction* QtMenus::ActionNamed(const std::string& name) const {
  if (model_.expired()) return nullptr;
  // A menu's own name can match too, giving its menuAction; the first match wins.
  for (const auto& [item, action] : bindings_)
    if (item->Name() == name) return action;
  return nullptr;
}

}  // namespace platform::qt
