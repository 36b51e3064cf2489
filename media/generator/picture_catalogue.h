#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <vector>

class QPainter;

// Every picture of the game: its resource number, its name in the game, its size, and how it is
// painted. Opaque pictures start on white, the others on transparency.
struct PictureEntry {
  int number;
  QString name;
  QSize size;
  bool opaque;
  std::function<void(QPainter&)> paint;
};

std::vector<PictureEntry> PictureCatalogue();
