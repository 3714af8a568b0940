/*
 * Runs the reward panel as three frames: hidden, score with rank, and the offer of another game.
 * The handlers that layOut registers share one Offer, which holds the request under way and what
 * has arrived from it. The list is fetched first and then the icon of its first game, and a touch
 * is judged by what has arrived by then. The offer is ended before it is fetched anew, and on
 * finishing or leaving, so that no late answer reaches a later showing.
 */
#include "level/kinds/score_panel.h"

#include <algorithm>
#include <memory>

#include "level/definition.h"
#include "level/game_list.h"
#include "level/kind_check.h"
#include "level/room_clip.h"
#include "platform/icon_picture.h"

namespace level {

using platform::Clip;
using platform::Pointer;

namespace {

constexpr int rankCount = 5;

// What one showing of the offer has of the list. Renewing the request drops whatever is on its way.
struct Offer {
  platform::Owner request;
  std::optional<std::string> page;
  bool iconShown = false;

  void end() {
    request.renew();
    page.reset();
    iconShown = false;
  }
};

// Without the holder or a usable picture it adds nothing, which the caller notices by looking for
// "icon".
void showIcon(Clip& panel, const std::string& bytes, double side) {
  Clip* holder = panel.child("iHolder0");
  const platform::PicturePtr picture = platform::iconPicture(bytes, side, side);
  if (!holder || !picture) return;
  holder->add(platform::share({.name = "icon", .picture = picture}));
}

}  // namespace

// By score the bounds are tried from the highest, so the first one reached is the best rank: 4200
// points miss 5000 and reach 4000, giving 6 - 4 = 2. Below 2000 the rank is 5.
int ScorePanel::rank(int score, int seconds) const {
  if (ranks == Ranks::ByScore) {
    for (const int bound : {5000, 4000, 3000, 2000}) {
      if (score >= bound) return 6 - bound / 1000;
    }
    return rankCount;
  }
  // Beyond 1500 s the fourth reaches up to 1800 s, so that every time has its rank.
  int lit = 1;
  // Counts the bounds passed: 1000 s is over 600 and 900, so the rank is 1 + 2 = 3. A time exactly
  // on a bound keeps the better rank.
  for (const int bound : {600, 900, 1200, 1800}) lit += seconds > bound ? 1 : 0;
  return lit;
}

void ScorePanel::layOut(RoomClip& room, std::span<const ClipStage>) const {
  Clip& panel = room.clip();
  const auto offered = std::make_shared<Offer>();
  const auto hide = [&panel] {
    panel.stop();
    panel.visible = false;
  };
  room.onFrame(1, hide);
  // The panel may already stand on frame 1 as it is laid out, so it is hidden at once as well.
  if (panel.frame() == 1) hide();
  room.onFrame(2, [this, &room, &panel, offered] {
    offered->end();
    panel.stop();
    const int score = room.data().number("gameScore");
    if (Clip* text = panel.child("score_txt")) text->setText(std::to_string(score));
    const int lit = rank(score, room.data().number("timeCount"));
    for (int mark = 1; mark <= rankCount; ++mark) {
      if (Clip* face = panel.child("rank" + std::to_string(mark))) face->gotoAndStop(mark == lit ? 2 : 1);
    }
  });
  const auto finish = [&room, offered] {
    offered->end();
    room.perform({level::finish()});
  };
  room.onPart(Pointer::Down, 2, [this, &panel, finish](const Clip& part) {
    if (part.name() != "con") return;
    if (!offer) return finish();
    panel.gotoAndStop(3);
  });
  room.onFrame(3, [this, &room, &panel, offered] {
    panel.stop();
    offered->end();
    const std::optional<std::string> address = webAddress(room.room().setting(list));
    if (!address) return;
    // Both fetches go through the one request, so a single end() drops whichever is under way.
    room.room().network().fetch(offered->request, *address, listLimits,
                                [this, &room, &panel, offered](const std::optional<std::string>& document) {
                                  const std::vector<OfferedGame> games =
                                      document ? readGameList(*document) : std::vector<OfferedGame>{};
                                  if (games.empty()) return;
                                  const OfferedGame& first = games.front();
                                  if (Clip* name = panel.child("gName0")) name->setText(first.name);
                                  // Kept before the icon is asked for, so "Y" opens the page even
                                  // if no icon comes.
                                  offered->page = first.page;
                                  if (!first.icon) return;
                                  room.room().network().fetch(
                                      offered->request, *first.icon, iconLimits,
                                      [this, &panel, offered](const std::optional<std::string>& bytes) {
                                        if (!bytes) return;
                                        showIcon(panel, *bytes, iconSide);
                                        offered->iconShown = panel.find("icon") != nullptr;
                                      });
                                });
  });
  room.onPart(Pointer::Down, 3, [&room, offered, finish](const Clip& part) {
    const std::string& name = part.name();
    if (name == "N") return finish();
    // "Y" does nothing until the list has arrived, since there is no page before that; the holder
    // also waits for its icon.
    const bool opens = name == "Y" || (name == "iHolder0" && offered->iconShown);
    if (opens && offered->page) room.room().openAddress(*offered->page);
  });
  room.onLeave([offered] { offered->end(); });
}

void ScorePanel::check(KindCheck& check) const {
  const auto& numbers = check.definition().numbers;
  for (const char* number : {"timeCount", "gameScore"})
    check.require(std::ranges::find(numbers, number) != numbers.end(),
                  std::string("shows \"") + number + "\", which the level does not store");
  check.require(check.clip().length() >= (offer ? 3 : 2), "has no frame for each of its states");
}

}  // namespace level
