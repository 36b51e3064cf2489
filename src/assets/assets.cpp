/*
 * Turns the lists of asset_list.h into one file-local slot per asset, named after the asset with
 * Slot appended, and a public getter of the same name that asks that slot. The two release
 * functions walk every slot.
 */
#include "assets/assets.h"

#include "assets/asset_slots.h"

namespace {

#define DEFINE_PICTURE_SLOT(name, number) PictureSlot name##Slot{number};
#define DEFINE_SOUND_SLOT(name, number) SoundSlot name##Slot{number};
#define DEFINE_TEXT_SLOT(name, number) TextSlot name##Slot{number};
ASSET_PICTURES(DEFINE_PICTURE_SLOT)
ASSET_SOUNDS(DEFINE_SOUND_SLOT)
ASSET_TEXTS(DEFINE_TEXT_SLOT)

}  // namespace

#define DEFINE_PICTURE_GETTER(name, number) \
  std::shared_ptr<platform::Picture> name() { return name##Slot.Get(); }
#define DEFINE_SOUND_GETTER(name, number) \
  std::shared_ptr<platform::Sound> name() { return name##Slot.Get(); }
#define DEFINE_TEXT_GETTER(name, number) \
  std::string name() { return name##Slot.Get(); }
ASSET_PICTURES(DEFINE_PICTURE_GETTER)
ASSET_SOUNDS(DEFINE_SOUND_GETTER)
ASSET_TEXTS(DEFINE_TEXT_GETTER)

#define RELEASE_SLOT(name, number) name##Slot.Release();
#define FORGET_TEXT_SLOT(name, number) name##Slot.Forget();

void ReleaseAllAssets() {
  ASSET_PICTURES(RELEASE_SLOT)
  ASSET_SOUNDS(RELEASE_SLOT)
  ASSET_TEXTS(RELEASE_SLOT)
}

// Unlike ReleaseAllAssets, this forgets the text slots instead of only emptying them, so the next
// text getter reads its resource again.
void ForgetAllAssets() {
  ASSET_PICTURES(RELEASE_SLOT)
  ASSET_SOUNDS(RELEASE_SLOT)
  ASSET_TEXTS(FORGET_TEXT_SLOT)
}
