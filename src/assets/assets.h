#pragma once

// The catalogue of every picture, sound and help text, served by name.
// (Placeholder by the lead: the media helper owns this file and fills it with the getters.)

// Releases the catalogue's hold on every asset, at the end of the run.
void ReleaseAllAssets();
