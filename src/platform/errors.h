#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace platform {

// The error raised when the program uses an object that the platform did not give
// (no sound among the resources, no resource access). Nothing in the game catches it;
// it ends in the unhandled-error report of main().
class NilObjectException : public std::runtime_error {
 public:
  explicit NilObjectException(const std::string& what) : std::runtime_error(what) {}
};

[[noreturn]] void RaiseNilObjectException(const char* what);

// Uses a shared object, raising the nil-object error when there is none.
template <class T>
T& Use(const std::shared_ptr<T>& object, const char* what) {
  if (!object) RaiseNilObjectException(what);
  return *object;
}

}  // namespace platform
