/*
 * Asks Qt for its font families on an async thread at construction; destruction blocks until that
 * call returns.
 */
#include "platform/qt/pictures/font_database_warm_up.h"

#include <QFontDatabase>
#include <QStringList>

namespace platform::qt {

FontDatabaseWarmUp::FontDatabaseWarmUp()
    : reading_(std::async(std::launch::async, [] { QFontDatabase::families(); })) {}

FontDatabaseWarmUp::~FontDatabaseWarmUp() {
  if (reading_.valid()) reading_.wait();
}

}  // namespace platform::qt
