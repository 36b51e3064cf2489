/*
 * Serves a simulated run's resources from embedded files named by number. SimResources answers
 * from its maps first, where test settings, removals and earlier lookups sit, and reads the
 * embedded file only on a miss, caching absence too; SimResourceAccess wraps the answers as
 * SimPicture, SimSound or text.
 */
#include "platform/sim/sim_resources.h"

#include <QFile>
#include <QImageReader>

#include <cstring>

#include "platform/sim/sim_picture.h"
#include "platform/sim/sim_sound.h"
#include "platform/sim/simulator.h"

namespace platform::sim {

namespace {

QString EmbeddedPath(const char* folder, int number, const char* extension) {
  return QStringLiteral(":/%1/%2.%3").arg(folder).arg(number).arg(extension);
}

// Reads size bytes from at, least significant first: bytes 0x10 0x27 give 0x2710, which is 10000.
std::uint32_t LittleEndian(const QByteArray& bytes, qsizetype at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | static_cast<std::uint8_t>(bytes[at + i]);
  return value;
}

// The playing time of a PCM WAV file, read from its header.
std::optional<std::int64_t> WavLengthMs(const QByteArray& wav) {
  if (wav.size() < 12 || !wav.startsWith("RIFF") || wav.mid(8, 4) != "WAVE") return std::nullopt;
  std::uint32_t bytesPerSecond = 0;
  for (qsizetype at = 12; at + 8 <= wav.size();) {
    QByteArray id = wav.mid(at, 4);
    std::uint32_t size = LittleEndian(wav, at + 4, 4);
    // The byte rate sits 8 bytes into the fmt chunk's body, past format, channels and sample rate.
    if (id == "fmt " && at + 20 <= wav.size()) bytesPerSecond = LittleEndian(wav, at + 16, 4);
    // Length is data size over byte rate: 88200 bytes at 44100 per second give 2000 ms; a data
    // chunk seen before fmt is stepped over.
    if (id == "data" && bytesPerSecond > 0) return static_cast<std::int64_t>(size) * 1000 / bytesPerSecond;
    // Chunks are padded to an even size, so an odd size skips one more byte.
    at += 8 + size + (size & 1);
  }
  return std::nullopt;
}

class SimResourceAccess : public ResourceAccess {
 public:
  explicit SimResourceAccess(Simulator& sim) : sim_(sim) {}

  std::shared_ptr<platform::Picture> GetPicture(int number) override {
    auto info = sim_.Resources().Picture(number);
    if (!info) return nullptr;
    return std::make_shared<SimPicture>(info->width, info->height, "PICT " + std::to_string(number));
  }

  std::shared_ptr<Sound> GetSound(int number) override {
    auto length = sim_.Resources().SoundLength(number);
    if (!length) return nullptr;
    return std::make_shared<SimSound>(sim_, number, *length);
  }

  std::string GetResource(const std::string& type, int number) override {
    return sim_.Resources().Text(type, number).value_or("");
  }

 private:
  Simulator& sim_;
};

}  // namespace

std::optional<SimResources::PictureInfo> SimResources::Picture(int number) {
  // Counted on every call, cached or not.
  CountLookup("PICT");
  auto it = pictures_.find(number);
  // A hit, including a test's removal stored as nullopt, returns without touching the embedded
  // file.
  if (it != pictures_.end()) return it->second;
  QImageReader reader(EmbeddedPath("PICT", number, "png"));
  QSize size = reader.size();
  std::optional<PictureInfo> info;
  if (size.isValid()) info = PictureInfo{size.width(), size.height()};
  pictures_[number] = info;
  return info;
}

std::optional<std::int64_t> SimResources::SoundLength(int number) {
  CountLookup("snd ");
  auto it = sounds_.find(number);
  if (it != sounds_.end()) return it->second;
  QFile file(EmbeddedPath("snd", number, "wav"));
  std::optional<std::int64_t> length;
  // Only the first 16384 bytes are read; the length comes from the data chunk's header, so its
  // samples need not be.
  if (file.open(QIODevice::ReadOnly)) length = WavLengthMs(file.read(4096 * 4));
  sounds_[number] = length;
  return length;
}

std::optional<std::string> SimResources::Text(const std::string& type, int number) {
  CountLookup(type);
  // Only TEXT resources exist here; any other type is counted, then absent.
  if (type != "TEXT") return std::nullopt;
  auto it = texts_.find(number);
  if (it != texts_.end()) return it->second;
  QFile file(EmbeddedPath("TEXT", number, "txt"));
  std::optional<std::string> text;
  if (file.open(QIODevice::ReadOnly)) text = file.readAll().toStdString();
  texts_[number] = text;
  return text;
}

int SimResources::Lookups(const std::string& kind) const {
  auto it = lookups_.find(kind);
  return it == lookups_.end() ? 0 : it->second;
}

std::unique_ptr<ResourceAccess> MakeResourceAccess(Simulator& sim) { return std::make_unique<SimResourceAccess>(sim); }

}  // namespace platform::sim
