#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "level/actions.h"
#include "platform/clock.h"

// The kinds of clip that a room is made of.
//
// Most are stages. A stage rests on one frame (1, or where the stage before it ended) until its trigger
// comes, then plays to its `last` frame, with input off from the first frame played to the last but one.
// Shown again with its flags set, it jumps to `last`. Either way it does `then` on arriving there.
//
// The parts that a kind names ("mc", "hit1", "N1") are named children of its clip, with hit boxes, that
// are present on the resting frame. Links and pickups need no declaration, wherever they lie.
namespace level {

// A picture of what a target wants, played when a touch on it fired no rule. The clip is the target's
// child or lies elsewhere in the view, shows nothing on frame 1, and returns there from `last`.
struct Hint {
  std::string clip = "tx";
  int from = 2;
  int last = 25;
};

// Takes an item on its hit area ("hit1" to "hit4"), through the rule that sets `flag`.
struct ItemTarget {
  Flag flag;
  int last = 5;
  std::optional<Hint> hint = {};
  Actions then = {};
};

// An item target with a socket for each of several items. A socket is a child that plays from frame 2 to
// its own last frame; the target plays on shortly after the last one is filled.
struct AssemblyTarget {
  struct Socket {
    std::string clip;
    Flag flag;
  };

  std::vector<Socket> sockets;
  platform::Millis delay = 300;
  int last = 3;
  Actions then = {};
};

// A drawer, door or lid, opened by a tap on its handle "mc".
struct Drawer {
  // Flip: as a clip's last stage, it closes again if the art has the handle on the open frame too.
  enum class Form { Set, Flip };

  Flag flag;
  Form form = Form::Set;
  int last = 5;
  Actions then = {};
};

// Has no input, and shows its open state once the watched flags are set. It jumps there unless an action
// plays it; with `keeps`, it plays by itself, once, and notes that in this flag.
struct Reveal {
  Flags watches;
  std::optional<Flag> keeps = {};
  int last = 2;
  Actions then = {};
};

// A handle "mc" that, once `needs` are set, plays and then does `starts`, once for good.
struct Switch {
  Flag flag;
  Flags needs = {};
  int last = 5;
  Actions starts = {};
};

// Its last frame ends the level.
struct LevelExit {
  enum class Form {
    Tap,     // frame 2 shows once `flags` are set; there a tap on "mc" plays it
    Item,    // an item target whose flag is the one in `flags`
    Driven,  // an action plays it when `flags` are set
  };

  Form form;
  Flags flags;
  int last;
};

// Places "N1".. whose frames are the pieces, the last one being the gap. Place i starts on frame i, and a
// tapped piece slides into a neighbouring gap.
struct SwapPuzzle {
  std::vector<std::vector<int>> adj;  // the neighbours of each place
  std::vector<int> final_array;       // the frame that each place must show
};

// Buttons "N1".. to be pressed in order. A wrong press starts over, and is not itself a first press.
struct SequenceLock {
  int buttons;
  std::vector<int> code;
};

// Digit keys "N0" to "N9", the enter key "E", the display "txt" and perhaps a clear key "C".
struct KeypadLock {
  std::vector<int> code;
  bool clearKey = false;
  bool silentEnter = false;
};

// Dials or tiles "N1".. that step one frame a tap, and do not wrap.
struct CycleLock {
  std::vector<int> targets;  // the frame that each must show
};

// The one ending that all puzzles share. When the answer stands and `needs` are set, `sets` is saved and
// `removes` leave the inventory; after the delay it plays its opening and does `starts`.
struct Puzzle {
  std::variant<SwapPuzzle, SequenceLock, KeypadLock, CycleLock> kind;
  Flags needs;
  Flag sets;
  std::vector<int> removes = {};
  platform::Millis delay = 300;
  int last = 5;
  Actions starts = {};
  Actions then = {};
};

// The kinds below have no stages.

// Hides scene links of its view until its button "btn" is tapped, and then itself.
struct Cover {
  Flag flag;
  std::vector<std::string> links;
};

// Shows the hand cursor and loops its frames, if it has any. A view in which one loops never rests.
struct Decor {};

// Opens the address in a setting.
struct PromoLink {
  std::string setting;
};

using Kind = std::variant<ItemTarget, AssemblyTarget, Drawer, Reveal, Switch, LevelExit, Puzzle, Cover, Decor,
                          PromoLink>;

}  // namespace level
