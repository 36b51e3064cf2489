// Placeholder by the lead so that the tests link; the media helper replaces this file.
#include "assets/assets.h"

void ReleaseAllAssets() {}
