#include "tools/playtest/answers.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "level/names.h"

namespace playtest {
namespace {

using Numbers = std::vector<int>;
using Names = std::vector<std::string>;

Numbers framesOfParts(const platform::Clip& clip, std::size_t count) {
  Numbers frames;
  while (frames.size() < count)
    frames.push_back(clip[level::partName(static_cast<int>(frames.size()) + 1)].frame());
  return frames;
}

Names presses(const level::SequenceLock& lock, const platform::Clip&) {
  Names taps;
  std::ranges::transform(lock.code, std::back_inserter(taps),
                         [&](int number) { return lock.button(number); });
  return taps;
}

Numbers presses(const level::KeypadLock& lock, const platform::Clip&) {
  return lock.code;
}

Names presses(const level::CycleLock& lock, const platform::Clip& clip) {
  Names taps;
  for (int dial = 1; dial <= std::ssize(lock.targets); ++dial) {
    const int shown = clip[lock.dial(dial)].frame();
    if (shown > lock.targets[dial - 1]) return {};
    taps.insert(taps.end(), lock.targets[dial - 1] - shown, lock.knob(dial));
  }
  return taps;
}

Names presses(const level::PressCounter& counter, const platform::Clip&) {
  Names taps;
  for (int button = 1; button <= std::ssize(counter.counts); ++button)
    taps.insert(taps.end(), counter.counts[button - 1], level::partName(button));
  return taps;
}

// Empties what is filled, then selects each tile and gives it its value.
Names presses(const level::PickAssign& puzzle, const platform::Clip& clip) {
  Names taps;
  for (int tile = 1; tile <= std::ssize(puzzle.targets); ++tile) {
    if (clip[level::partName(tile)].frame() != 1) taps.push_back(level::partName(tile));
  }
  for (int tile = 1; tile <= std::ssize(puzzle.targets); ++tile)
    taps.insert(taps.end(),
                {level::partName(tile), level::PickAssign::paletteButton(puzzle.targets[tile - 1] - 1)});
  return taps;
}

// A pick that may be held shows nothing, so the first pair is tapped so that it forms from any pick.
Names presses(const level::PairMatch& board, const platform::Clip& clip) {
  Names taps;
  for (int number = 1; number <= board.pairs; ++number) {
    if (clip[level::partName(number)].frame() == 2) continue;
    const std::string tile = level::partName(number);
    const std::string partner = level::PairMatch::partner(number);
    if (taps.empty()) {
      taps = {partner, tile, partner, tile};
    } else {
      taps.insert(taps.end(), {tile, partner});
    }
  }
  return taps;
}

// A path begun leaves a dot lit, and only a fresh start forgets where it ends.
Names presses(const level::SwipePattern& pattern, const platform::Clip& clip) {
  for (const std::string& dot : level::SwipePattern::dots()) {
    if (clip[dot].frame() != 1) return {};
  }
  return pattern.answer;
}

// A face-up card whose partner is face down is the first of a pair.
Numbers presses(const level::PairsBoard& board, const platform::Clip& clip) {
  const Numbers shown = framesOfParts(clip, board.cards);
  const auto up = [&](int card) { return shown[card - 1] == 2; };
  Numbers taps;
  for (int card = 1; card <= board.cards; ++card) {
    if (up(card) && !up(board.partner(card))) taps.push_back(board.partner(card));
  }
  if (taps.size() > 1) return {};  // two that do not pair are about to turn back
  for (int card = 1; card <= board.cards / 2; ++card) {
    if (!up(card) && !up(board.partner(card))) taps.insert(taps.end(), {card, board.partner(card)});
  }
  return taps;
}

// The taps of the fewest moves from `start` to `goal`, breadth first. `moves` calls its second argument
// with each arrangement that one move makes, and the taps of that move.
template <typename Moves>
Numbers search(const Numbers& start, const Numbers& goal, const Moves& moves) {
  std::set<Numbers> seen{start};
  for (std::deque<std::pair<Numbers, Numbers>> waiting{{start, {}}}; !waiting.empty(); waiting.pop_front()) {
    const auto& [arrangement, taps] = waiting.front();
    if (arrangement == goal) return taps;
    moves(arrangement, [&](Numbers next, std::initializer_list<int> move) {
      if (!seen.insert(next).second) return;
      Numbers& further = waiting.emplace_back(std::move(next), taps).second;
      further.insert(further.end(), move);
    });
  }
  return {};
}

// A piece next to the gap slides into it.
Numbers presses(const level::SwapPuzzle& puzzle, const platform::Clip& clip) {
  return search(framesOfParts(clip, puzzle.adj.size()), puzzle.final_array,
                [&](const Numbers& pieces, auto next) {
                  const auto gap = std::ranges::max_element(pieces) - pieces.begin();
                  for (const int place : puzzle.adj[gap]) {
                    Numbers moved = pieces;
                    std::swap(moved[gap], moved[place - 1]);
                    next(std::move(moved), {place});
                  }
                });
}

// A pick and one of its neighbours exchange.
Numbers presses(const level::AdjacentSwap& puzzle, const platform::Clip& clip) {
  return search(framesOfParts(clip, puzzle.adj.size()), puzzle.targets, [&](const Numbers& tiles, auto next) {
    for (int tile = 1; tile <= std::ssize(tiles); ++tile) {
      for (const int neighbour : puzzle.adj[tile - 1]) {
        Numbers moved = tiles;
        std::swap(moved[tile - 1], moved[neighbour - 1]);
        next(std::move(moved), {tile, neighbour});
      }
    }
  });
}

// A glowing part is picked; touching it again drops the pick, so the search starts from none.
Numbers unpicked(const platform::Clip& clip, std::size_t count) {
  Numbers taps;
  for (int number = 1; number <= static_cast<int>(count); ++number) {
    if (clip[level::partName(number)].glow) taps.push_back(number);
  }
  return taps;
}

Numbers after(Numbers first, const Numbers& rest) {
  first.insert(first.end(), rest.begin(), rest.end());
  return first;
}

// A piece goes to an empty place that a line joins it to.
Numbers presses(const level::StarSwap& puzzle, const platform::Clip& clip) {
  const std::size_t places = puzzle.adj.size();
  const Numbers start = framesOfParts(clip, places);
  const auto empty = [&](int frame) { return frame >= puzzle.empty; };
  Numbers goal = puzzle.targets;
  std::ranges::transform(goal, goal.begin(), [&](int frame) { return std::min(frame, puzzle.empty); });
  Numbers from = start;
  std::ranges::transform(from, from.begin(), [&](int frame) { return std::min(frame, puzzle.empty); });
  return after(unpicked(clip, places), search(from, goal, [&](const Numbers& pieces, auto next) {
                 for (int place = 1; place <= std::ssize(pieces); ++place) {
                   if (empty(pieces[place - 1])) continue;
                   for (const int other : puzzle.adj[place - 1]) {
                     if (!empty(pieces[other - 1])) continue;
                     Numbers moved = pieces;
                     std::swap(moved[place - 1], moved[other - 1]);
                     next(std::move(moved), {place, other});
                   }
                 }
               }));
}

// Any two tiles exchange.
Numbers presses(const level::FreeSwap& puzzle, const platform::Clip& clip) {
  const std::size_t tiles = puzzle.start.size();
  Numbers shown = framesOfParts(clip, tiles);
  Numbers taps = unpicked(clip, tiles);
  // Each swap puts one tile right, taking its picture from a wrong tile further on.
  for (std::size_t tile = 0; tile < tiles; ++tile) {
    if (shown[tile] == puzzle.targets[tile]) continue;
    for (std::size_t other = tile + 1; other < tiles; ++other) {
      if (shown[other] != puzzle.targets[tile] || shown[other] == puzzle.targets[other]) continue;
      std::swap(shown[tile], shown[other]);
      taps.insert(taps.end(), {static_cast<int>(tile) + 1, static_cast<int>(other) + 1});
      break;
    }
  }
  return taps;
}

// The fewest taps, since each passes over the values that the others show.
Numbers presses(const level::DistinctDialLock& lock, const platform::Clip& clip) {
  const std::size_t dials = lock.targets.size();
  Numbers lasts;
  for (int dial = 1; dial <= std::ssize(lock.targets); ++dial)
    lasts.push_back(clip[level::partName(dial)].length());
  return search(framesOfParts(clip, dials), lock.targets, [&](const Numbers& shown, auto next) {
    for (std::size_t dial = 0; dial < dials; ++dial) {
      Numbers moved = shown;
      do {
        ++moved[dial];
      } while (moved[dial] < lasts[dial] && std::ranges::count(moved, moved[dial]) > 1);
      moved[dial] = std::min(moved[dial], lasts[dial]);
      if (moved != shown) next(std::move(moved), {static_cast<int>(dial) + 1});
    }
  });
}

// Moves the pieces round a cycle, one way or, to undo a press, the other.
Numbers turned(const Numbers& tiles, const std::vector<int>& cycle, bool back) {
  const std::size_t length = cycle.size();
  Numbers moved = tiles;
  for (std::size_t at = 0; at < length; ++at) {
    const int to = cycle[back ? at : (at + 1) % length];
    const int from = cycle[back ? (at + 1) % length : at];
    moved[to - 1] = tiles[from - 1];
  }
  return moved;
}

// The arrangements of eleven tiles are too many to search from one end, so the search goes from both ends
// a layer at a time, until the two meet.
Names presses(const level::CycleShift& puzzle, const platform::Clip& clip) {
  using Paths = std::map<Numbers, Numbers>;  // each arrangement with the presses that reach it
  const Numbers start = framesOfParts(clip, puzzle.targets.size());
  Paths ahead{{start, {}}};
  Paths behind{{puzzle.targets, {}}};
  const auto answer = [&](const Numbers& meeting) {
    Numbers presses = ahead.at(meeting);
    const Numbers& rest = behind.at(meeting);
    presses.insert(presses.end(), rest.rbegin(), rest.rend());
    Names names;
    std::ranges::transform(presses, std::back_inserter(names), level::CycleShift::button);
    return names;
  };
  if (behind.contains(start)) return answer(start);
  constexpr int deepest = 8;  // from each end
  for (int depth = 0; depth < deepest; ++depth) {
    for (const bool back : {false, true}) {
      Paths& grown = back ? behind : ahead;
      const Paths& other = back ? ahead : behind;
      Paths layer;
      for (const auto& [arrangement, path] : grown) {
        if (std::ssize(path) != depth) continue;
        for (int button = 1; button <= std::ssize(puzzle.cycles); ++button) {
          Numbers next = turned(arrangement, puzzle.cycles[button - 1], back);
          if (grown.contains(next) || layer.contains(next)) continue;
          Numbers further = path;
          further.push_back(button);
          const bool met = other.contains(next);
          layer.emplace(next, std::move(further));
          if (!met) continue;
          grown.merge(layer);
          return answer(next);
        }
      }
      grown.merge(layer);
    }
  }
  return {};
}

// Every cover still in place.
Names presses(const level::UncoverPanel& panel, const platform::Clip& clip) {
  Names taps;
  for (int number = 1; number <= panel.covers; ++number) {
    if (clip[level::UncoverPanel::cover(number)].visible) taps.push_back(level::UncoverPanel::cover(number));
  }
  return taps;
}

// Takes back each piece that sits in the wrong slot, then turns each slot's piece before it and pushes it
// out, turning the ring first wherever the place before a slot is not empty.
Names presses(const level::WheelSortPuzzle& puzzle, const platform::Clip& clip) {
  const int count = static_cast<int>(puzzle.targets.size());
  Numbers ring;
  for (int number = 1; number <= count; ++number)
    ring.push_back(clip[level::WheelSortPuzzle::place(number)].frame());
  Numbers slots = framesOfParts(clip, puzzle.targets.size());
  Names taps;
  const auto turn = [&] {
    std::ranges::rotate(ring, ring.end() - 1);
    taps.emplace_back(level::WheelSortPuzzle::turn);
  };
  for (int slot = 0; slot < count; ++slot) {
    if (slots[slot] == puzzle.empty || slots[slot] == puzzle.targets[slot]) continue;
    while (ring[slot] != puzzle.empty) turn();
    std::swap(ring[slot], slots[slot]);
    taps.push_back(level::partName(slot + 1));
  }
  for (int slot = 0; slot < count; ++slot) {
    if (slots[slot] != puzzle.empty) continue;
    if (std::ranges::find(ring, puzzle.targets[slot]) == ring.end()) return {};
    while (ring[slot] != puzzle.targets[slot]) turn();
    std::swap(ring[slot], slots[slot]);
    taps.push_back(level::WheelSortPuzzle::place(slot + 1));
  }
  return taps;
}

}  // namespace

std::vector<std::string> answerTo(const level::Puzzle& puzzle, const platform::Clip& clip) {
  Names parts = std::visit(
      [&](const auto& kind) {
        const auto answer = presses(kind, clip);
        if constexpr (std::same_as<std::decay_t<decltype(answer)>, Names>) {
          return answer;
        } else {
          Names names;
          std::ranges::transform(answer, std::back_inserter(names), level::partName);
          return names;
        }
      },
      puzzle.kind);
  const auto* cycle = std::get_if<level::CycleLock>(&puzzle.kind);
  if (std::holds_alternative<level::KeypadLock>(puzzle.kind) || (cycle && cycle->enter))
    parts.emplace_back("E");
  return parts;
}

}  // namespace playtest
