#pragma once

#include <memory>
#include <string>

#include "assets/asset_list.h"
#include "platform/picture.h"
#include "platform/sound.h"

// The catalogue of every picture, sound and help text, served by name. Each getter loads its
// resource on first use and returns the same object on every later call until the end of the run.
// A picture or sound that the resources lack comes back as no object and is looked up again on the
// next call; a text is read once, and a missing one stays the empty text. When the platform gives
// no access to the resources at all, a getter raises the platform's nil-object error.

#define DECLARE_PICTURE_GETTER(name, number) std::shared_ptr<platform::Picture> name();
#define DECLARE_SOUND_GETTER(name, number) std::shared_ptr<platform::Sound> name();
#define DECLARE_TEXT_GETTER(name, number) std::string name();
ASSET_PICTURES(DECLARE_PICTURE_GETTER)
ASSET_SOUNDS(DECLARE_SOUND_GETTER)
ASSET_TEXTS(DECLARE_TEXT_GETTER)
#undef DECLARE_PICTURE_GETTER
#undef DECLARE_SOUND_GETTER
#undef DECLARE_TEXT_GETTER

// Releases the catalogue's hold on every asset, once, at the end of the run. A picture that a
// window still shows lives on until that window lets it go.
void ReleaseAllAssets();

// Returns the whole catalogue to its state at start: nothing held, no text read. For tests, which
// run many programs' worth of start-ups in one process.
void ForgetAllAssets();
