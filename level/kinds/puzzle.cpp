/*
 * Runs one of several boards, held in a variant, as a single stage of a clip. Reaching the rest
 * frame builds the board, which then gets the taps and presses until a response is answered while
 * `needs` holds. After that solve saves the result and, after a delay, plays the stage on. The
 * handlers share one pointer to the board, and while it is empty they ignore input.
 */
#include "level/kinds/puzzle.h"

#include <memory>
#include <utility>

#include "level/kind_check.h"
#include "level/room_clip.h"

namespace level {

using platform::Clip;
using platform::Pointer;

// With `replays` the stage has no done flag, although solving still sets `sets`.
Stages Puzzle::stages(const Spelling&) const {
  return {
      {.trigger = trigger::Outside{}, .done = replays ? Flags{} : Flags{sets}, .last = last, .then = then}};
}

// Needs only the clip, not the room; the board meets the room later, through enter.
std::unique_ptr<PuzzleBoard> layOut(const Puzzle& puzzle, Clip& clip) {
  for (const std::string& name : puzzle.parts().touched) {
    if (Clip* part = clip.child(name)) part->handCursor = true;
  }
  return std::visit([&](const auto& board) { return board.layOut(clip); }, puzzle.kind);
}

void Puzzle::layOut(RoomClip& room, std::span<const ClipStage> own) const {
  const ClipStage& stage = own.front();
  // While the puzzle takes gestures.
  const auto board = std::make_shared<std::unique_ptr<PuzzleBoard>>();
  room.clip().onFrame(stage.rest, [this, &room, &stage, board] {
    // Solved where it rests, it shows its answer with every part dead.
    if (room.isDone(stage)) return;
    *board = level::layOut(*this, room.clip());
    (*board)->enter(room);
  });
  const auto respond = [this, &room, &stage, board](const PuzzleBoard::Response& response) {
    if (response.sound) room.sound(*response.sound);
    // An answer given while `needs` does not hold leaves the board in place, so it can be answered
    // again.
    if (!response.answered || !room.holds(needs)) return;
    // Dropped before solving, so that input during the delay finds no board and cannot solve it
    // twice.
    board->reset();
    solve(room, stage);
  };
  room.onPart(Pointer::Tap, stage.rest, [board, respond](Clip& part) {
    if (*board) respond((*board)->tap(part));
  });
  room.onPart(Pointer::Down, stage.rest, [&room, board, respond](Clip& part) {
    if (*board) respond((*board)->press(part, room));
  });
}

void Puzzle::solve(RoomClip& room, const ClipStage& stage) const {
  // The level's record and inventory outlive the view.
  const auto save = [this, &data = room.data(), &owner = room.room(),
                     pending = std::make_shared<bool>(true)] {
    // save can be called both on leaving and after the delay. The copies share `pending`, so only
    // the first call removes the items.
    if (!std::exchange(*pending, false)) return;
    data.set(sets);
    for (const int item : removes) owner.visiblefalse(item);
  };
  // A late save waits for the delay, but leaving the view before then still saves the solution.
  if (savesLate) {
    room.onLeave(save);
  } else {
    save();
  }
  room.after(delay, [this, &room, &stage, save] {
    save();
    room.playOn(stage);
    room.perform(starts);
  });
}

void Puzzle::check(KindCheck& check) const {
  check.requireDeclared(needs);
  check.requireActions(starts);
  std::visit([&](const auto& board) { board.check(check); }, kind);
}

Parts Puzzle::parts() const {
  return std::visit([](const auto& board) { return board.parts(); }, kind);
}

}  // namespace level
