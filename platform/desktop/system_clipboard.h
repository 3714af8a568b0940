/*
 * Puts text on the system clipboard through SDL, which returns 0 on success.
 */
#pragma once

#include <SDL.h>

#include "platform/device.h"

namespace platform::desktop {

class SystemClipboard : public Clipboard {
 public:
  bool copy(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }
};

}  // namespace platform::desktop
