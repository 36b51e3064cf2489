#pragma once

#include <QString>

// Lays every generated picture out on one labelled sheet, for reviewing the art at a glance.
void WriteContactSheet(const QString& mediaDir, const QString& sheetPath);
