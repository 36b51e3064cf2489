// Makes every picture and sound of the game into a folder (PICT/<number>.png and
// PICT/<number>@2x.png, snd/<number>.wav), or, with --contact-sheet, lays the pictures of such a
// folder out on one labelled sheet, or, with --check-letters, checks that no word picture and no
// title text has holes in its letters.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include "contact_sheet.h"
#include "letter_check.h"
#include "picture_catalogue.h"
#include "png_writer.h"
#include "sound_catalogue.h"
#include "wav_writer.h"

namespace {

// Every picture is drawn at the design's size and at twice it, from the same vectors, for screens
// with two device pixels to a design pixel; the program scales the twice-size one down for the
// densities between.
constexpr int kDensities[] = {1, 2};

QString PictureFileName(int number, int density) {
  return density == 1 ? QString("%1.png").arg(number) : QString("%1@%2x.png").arg(number).arg(density);
}

void WritePicture(const PictureEntry& entry, const QString& folder, int density) {
  QImage image(entry.size * density, QImage::Format_ARGB32_Premultiplied);
  image.fill(entry.opaque ? Qt::white : Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
  painter.scale(density, density);
  entry.paint(painter);
  painter.end();
  const QImage stored = image.convertToFormat(entry.opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32);
  const QString path = folder + "/" + PictureFileName(entry.number, density);
  WritePng(stored, path);
}

void WriteAll(const QString& outDir) {
  const QDir root(outDir);
  if (!root.mkpath("PICT") || !root.mkpath("snd")) throw std::runtime_error("cannot make the output folders");
  for (const PictureEntry& entry : PictureCatalogue())
    for (int density : kDensities) WritePicture(entry, root.filePath("PICT"), density);
  for (const SoundEntry& entry : SoundCatalogue())
    WriteWav(root.filePath(QString("snd/%1.wav").arg(entry.number)).toStdString(), entry.make());
}

}  // namespace

int main(int argc, char* argv[]) {
  QGuiApplication app(argc, argv);
  const QStringList args = app.arguments();
  try {
    if (args.size() == 2 && !args[1].startsWith("--")) {
      WriteAll(args[1]);
      return 0;
    }
    if (args.size() == 2 && args[1] == "--check-letters")
      return CountWordPicturesWithHoles() + CountTitleTextsWithHoles() == 0 ? 0 : 1;
    if (args.size() == 4 && args[1] == "--contact-sheet") {
      WriteContactSheet(args[2], args[3]);
      return 0;
    }
  } catch (const std::exception& error) {
    std::fprintf(stderr, "media_generator: %s\n", error.what());
    return 1;
  }
  std::fprintf(stderr,
               "usage: media_generator OUT_DIR\n       media_generator --contact-sheet MEDIA_DIR SHEET.png\n"
               "       media_generator --check-letters\n");
  return 2;
}
