#include "level/kinds/level_clock.h"

#include <algorithm>

#include "level/definition.h"
#include "level/kind_check.h"
#include "level/room_clip.h"
#include "platform/stage.h"

namespace level {

namespace {

std::string twoDigits(int value) {
  std::string digits = std::to_string(value);
  return digits.size() < 2 ? '0' + digits : digits;
}

}  // namespace

std::string LevelClock::shown(int seconds) {
  seconds = std::max(seconds, 0);
  return twoDigits(seconds / 60) + ':' + twoDigits(seconds % 60);
}

void LevelClock::layOut(RoomClip& room, std::span<const ClipStage>) const {
  Data& data = room.data();
  // Until the first pickup nothing is saved, and a count without a game would outlive the pages.
  if (!data.saved()) data.setNumber(count, 0);
  platform::Clip* text = room.clip().child(field);
  if (text) text->setText(shown(data.number(count)));
  platform::Clock& clock = room.clip().stage().clock();
  const platform::Owner& life = room.clip().life();
  // Play starts a moment after "game", and the first second is counted from there.
  room.after(1, [&room, &clock, &life, &data, text] {
    clock.every(life, second, [&room, &data, text] {
      if (room.room().completed()) return;
      data.setNumber(count, data.number(count) + 1);
      if (text) text->setText(shown(data.number(count)));
    });
  });
}

void LevelClock::check(KindCheck& check) const {
  check.require(std::ranges::find(check.definition().numbers, count) != check.definition().numbers.end(),
                std::string("keeps its count in \"") + count + "\", which the level does not store");
}

}  // namespace level
