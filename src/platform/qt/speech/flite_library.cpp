#include "platform/qt/speech/flite_library.h"

#include <dlfcn.h>

#include <optional>

namespace platform::qt {

namespace {

// Debian's libflite1. The voice's library names flite's other libraries as its own
// dependencies, so loading it loads them, and its handle finds their functions too.
constexpr const char* kVoiceLibrary = "libflite_cmu_us_slt.so.1";

template <typename Function>
bool Resolve(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  return function != nullptr;
}

std::optional<FliteLibrary> Load() {
  // Once complete, never closed: the voice it registers lives as long as the program.
  void* library = dlopen(kVoiceLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) return std::nullopt;
  FliteLibrary flite{};
  bool complete = Resolve(library, "flite_init", flite.init) &&
                  Resolve(library, "register_cmu_us_slt", flite.registerSltVoice) &&
                  Resolve(library, "flite_synth_text", flite.synthText) &&
                  Resolve(library, "delete_utterance", flite.deleteUtterance) &&
                  Resolve(library, "utt_wave", flite.uttWave) &&
                  Resolve(library, "utt_relation", flite.uttRelation) &&
                  Resolve(library, "relation_head", flite.relationHead) &&
                  Resolve(library, "item_feat_string", flite.itemFeatString) &&
                  Resolve(library, "item_feat_float", flite.itemFeatFloat);
  if (complete) return flite;
  dlclose(library);
  return std::nullopt;
}

}  // namespace

const FliteLibrary* Flite() {
  static const std::optional<FliteLibrary> flite = Load();
  return flite ? &*flite : nullptr;
}

}  // namespace platform::qt
