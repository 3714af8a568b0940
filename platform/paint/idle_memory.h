#pragma once

namespace platform::paint {

// Gives back what a thread that draws keeps between pictures: the fonts that its text looked up, and the
// heap pages that drawing left free. Text drawn afterwards looks its fonts up again. Returns whether the
// fonts could be reached.
bool releaseDrawingMemory();

}  // namespace platform::paint
