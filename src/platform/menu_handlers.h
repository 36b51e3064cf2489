#pragma once

#include <functional>
#include <map>
#include <string>

namespace platform {

// Menu handlers registered by item name. Each takes nothing and returns whether it
// handled the command.
class MenuHandlers {
 public:
  using Handler = std::function<bool()>;
  void AddMenuHandler(const std::string& name, Handler handler) { handlers_[name] = std::move(handler); }
  bool HasMenuHandler(const std::string& name) const { return handlers_.count(name) > 0; }
  // Runs the handler of that name; false when there is none.
  bool RunMenuHandler(const std::string& name) {
    auto it = handlers_.find(name);
    return it != handlers_.end() && it->second();
  }

 private:
  std::map<std::string, Handler> handlers_;
};

}  // namespace platform
