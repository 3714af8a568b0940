#pragma once

#include <string>

namespace level {

// What a sound is for. A level names the sound of each role in its `Sounds`.
enum class Sound { Scene, CloseUp, Close, Page, Pickup, Fit, Handle, Button, Enter };

// The sounds of a level's roles; an empty name is silence. The defaults are those of levels 1 to 5.
struct Sounds {
  std::string scene = "but";      // a link to a scene, and a close-up's way back
  std::string closeUp = "short";  // a link to a close-up
  std::string close = "close";    // an inspect view's close button
  std::string page = "but1";      // the pages' buttons and the inventory's pager
  std::string pickup = "itemcollect";
  std::string fit = "fit";      // an item used
  std::string handle = "";      // a drawer's or a switch's handle
  std::string button = "but2";  // a puzzle's part
  std::string enter = "but2";   // a keypad's enter key

  const std::string& of(Sound role) const;
};

}  // namespace level
