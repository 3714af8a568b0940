#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/kind.h"
#include "level/sounds.h"
#include "platform/clip.h"

namespace level {

// A puzzle's parts in play, for one showing. It knows only what the gestures on its parts do and when the
// answer stands; the puzzle around it tests the needs, saves the answer and plays the opening.
class PuzzleBoard {
 public:
  struct Response {
    std::optional<Sound> sound = {};
    bool answered = false;
  };

  virtual ~PuzzleBoard() = default;

  // Once the board is in a room rather than on a contact sheet: it may read the level's state.
  virtual void enter(RoomClip&) {}
  // `part` is a named child of the puzzle's clip, though perhaps none of the puzzle's.
  virtual Response tap(platform::Clip& part) = 0;
  // A press, which may start a drag through the room.
  virtual Response press(platform::Clip&, RoomClip&) { return {}; }
};

// What each kind of board says about itself, in its own file beside this one:
// - `layOut`: sets its parts from the art to their start, and makes the board that plays them;
// - `parts`: the children that it names;
// - `check`: what `playtest check` must find in its art beyond its parts, such as faces enough.
// A board that leaves one out is refused where the list in puzzle.h names it.
template <typename Board>
concept BoardKind = requires(const Board& board, platform::Clip& clip, KindCheck& check) {
  { board.layOut(clip) } -> std::same_as<std::unique_ptr<PuzzleBoard>>;
  { board.parts() } -> std::same_as<Parts>;
  { board.check(check) } -> std::same_as<void>;
};

// A board in the list of puzzle.h: naming one that is not a whole board fails here, with what it lacks.
template <BoardKind Board>
struct RegisteredBoard {
  using type = Board;
};

// The number of a part "N<number>" from `first` to `last`.
std::optional<int> partNumber(const platform::Clip& part, int first, std::ptrdiff_t last);
// Whether parts "N1".. show these frames.
bool partsShow(const platform::Clip& clip, const std::vector<int>& frames);
// Stops those of parts "N1".. that the art has on these frames.
void showParts(platform::Clip& clip, const std::vector<int>& frames);
std::vector<std::string> numberedParts(int first, std::ptrdiff_t last);
// Tiles "N1" to "N<tiles>", each of which can show every piece, and an answer that is an arrangement of
// the pieces.
void requireArrangement(KindCheck& check, const std::vector<int>& targets, int tiles);

}  // namespace level
