#pragma once

namespace platform::paint {

// Gives back the fonts that a thread's text has looked up, which it keeps between pictures. Text drawn
// afterwards looks its fonts up again. Returns whether the fonts could be reached.
bool releaseFonts();

}  // namespace platform::paint
