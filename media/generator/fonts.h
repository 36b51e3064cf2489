#pragma once

#include <QFont>

// Andika, made for beginning readers, for every word a child reads; a slab serif for titles.
QFont AndikaFont(qreal pixelSize, bool bold = true);
QFont TitleFont(qreal pixelSize);
