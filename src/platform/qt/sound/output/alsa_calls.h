#pragma once

#include <alsa/asoundlib.h>

namespace platform::qt {

// The libasound calls the ALSA adapter makes, and nothing else: libasound itself by default,
// and a stand-in in tests, which then drive the adapter with libasound's own results
// (-EAGAIN, -EPIPE, -ESTRPIPE, a refused open, the buffer and period it grants).
struct AlsaCalls {
  decltype(&snd_lib_error_set_handler) setErrorHandler = snd_lib_error_set_handler;
  decltype(&snd_config_update_free_global) freeGlobalConfiguration = snd_config_update_free_global;
  decltype(&snd_pcm_open) open = snd_pcm_open;
  decltype(&snd_pcm_set_params) setParams = snd_pcm_set_params;
  decltype(&snd_pcm_get_params) getParams = snd_pcm_get_params;
  decltype(&snd_pcm_drop) drop = snd_pcm_drop;
  decltype(&snd_pcm_close) close = snd_pcm_close;
  decltype(&snd_pcm_avail_update) availUpdate = snd_pcm_avail_update;
  decltype(&snd_pcm_wait) wait = snd_pcm_wait;
  decltype(&snd_pcm_state) state = snd_pcm_state;
  decltype(&snd_pcm_writei) writei = snd_pcm_writei;
  decltype(&snd_pcm_recover) recover = snd_pcm_recover;
};

}  // namespace platform::qt
