/*
 * Keeps the one chosen backend and reaches it for the calls that need it. Before SetBackend, or
 * after SetBackend(nullptr) as main does at its end, any such call raises the nil-object error.
 */
#include "platform/backend.h"

#include <iostream>

#include "platform/errors.h"

namespace platform {

namespace {
Backend* current = nullptr;
}

void SetBackend(Backend* backend) { current = backend; }

Backend& CurrentBackend() {
  if (!current) RaiseNilObjectException("no platform backend has been chosen");
  return *current;
}

void Backend::ReportUnhandledError(const std::string& report) { std::cerr << report << std::endl; }

void RaiseNilObjectException(const char* what) { throw NilObjectException(what); }

std::shared_ptr<Picture> NewPicture(int width, int height, int depth) {
  return CurrentBackend().NewPicture(width, height, depth);
}

std::unique_ptr<ResourceAccess> ResourceFork() { return CurrentBackend().ResourceFork(); }

}  // namespace platform
