/*
 * Zooms the picture in on a touched spot and back out, and hides and restores the spots, links and
 * back button around each move. The closures of one showing share a single camera, which owns the
 * motion under way and remembers whether input is held. A zoom holds input until its delay has
 * run, and a touch on the back button holds it until the picture is home. The room can also send
 * the picture home through its camera hook, and leaving the room ends the motion.
 */
#include "level/kinds/scene_zoom.h"

#include <cmath>
#include <memory>

#include "level/kind_check.h"
#include "level/names.h"
#include "level/room_clip.h"
#include "platform/stage.h"

namespace level {

using platform::Clip;
using platform::Point;

namespace {

// The camera of one showing.
struct Camera {
  platform::Owner motion;  // the tween and the delay under way
  bool holding = false;    // input is off for a move of its own
};

}  // namespace

void SceneZoom::layOut(RoomClip& room, std::span<const ClipStage>) const {
  Clip& scene = room.clip();
  Clip* picture = scene.child("baseImage");
  if (!picture) return;
  const auto camera = std::make_shared<Camera>();
  // Place and scale are read before any move, so that the way back leads to where the art had the
  // picture.
  const Point home = picture->position();
  const double homeScale = picture->scale;
  Data& data = room.data();
  const auto hold = [camera, &data](bool on) {
    // Input is switched only on a change. Leaving the room with no move under way therefore does
    // not switch on input that something else has switched off.
    if (on == camera->holding) return;
    camera->holding = on;
    if (on) {
      data.enablefalse();
    } else {
      data.enabletrue();
    }
  };
  const auto showSpots = [this, &scene](bool shown) {
    for (int number = 1; number <= std::ssize(spots); ++number) {
      if (Clip* hot = scene.child(spot(number))) hot->visible = shown;
    }
  };
  const auto showLinks = [this, &room](bool shown) {
    for (const Link& link : hides) {
      // The condition is asked each time, so a flag that changes while zoomed in decides whether
      // the link comes back.
      if (Clip* found = room.find(link.name)) found->visible = shown && room.holds(link.shows);
    }
  };
  const auto showBack = [this, &scene](bool shown) {
    if (Clip* button = scene.child(back)) button->visible = shown;
  };
  // Moves the picture to a place and scale, over that time.
  const auto move = [picture, camera](Point to, double scale, platform::Millis duration,
                                      platform::Callback done) {
    // Drops the tween or delay still under way, so that two moves never pull at the picture
    // together. The new one starts from wherever the picture now stands.
    camera->motion.renew();
    const Point from = picture->position();
    const double fromScale = picture->scale;
    picture->stage().clock().tween(
        camera->motion, duration,
        [picture, from, to, fromScale, scale](double t) {
          // Halfway, at t = 0.5, a move from x = 0 to x = -300 stands at -150.
          picture->setPosition({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
          picture->scale = std::lerp(fromScale, scale, t);
        },
        std::move(done));
  };
  const auto goHome = [&room, home, homeScale, move, showSpots, showLinks](platform::Millis duration,
                                                                           platform::Callback done) {
    room.room().setZoomedIn(false);
    // Links and spots come back only when the picture has arrived. The callback may be empty, as
    // it is on the way home started by the room, and so is tested before the call.
    move(home, homeScale, duration, [showSpots, showLinks, done] {
      showLinks(true);
      showSpots(true);
      if (done) done();
    });
  };

  showBack(false);
  showSpots(true);
  for (int number = 1; number <= std::ssize(spots); ++number) {
    if (Clip* hot = scene.child(spot(number))) hot->handCursor = true;
  }
  room.onPart(
      platform::Pointer::Down, 1,
      [this, &room, &scene, picture, camera, hold, move, showSpots, showLinks, showBack, goHome](Clip& part) {
        if (part.name() == back) {
          showBack(false);
          hold(true);
          return goHome(tween, [hold] { hold(false); });
        }
        const std::optional<int> number = numberAfter("zhit", part.name());
        if (!number || *number < 1 || *number > std::ssize(spots) || !part.visible) return;
        const Spot& chosen = spots[*number - 1];
        hold(true);
        showBack(false);
        showLinks(false);
        move(target(part.position(), chosen.factor), chosen.factor, tween, {});
        showSpots(false);
        // Must follow move(), which renews the same owner and would drop this delay if it were set
        // first. Sharing that owner also means that a later way home, or leaving the room, cancels
        // the delay with the tween.
        picture->stage().clock().after(camera->motion, settled, [&room, &chosen, hold, showBack] {
          showBack(true);
          hold(false);
          room.room().setZoomedIn(true);
          // An empty `leadsTo` stays in the zoomed view, and so does a spot whose `unless` flag is
          // set.
          if (!chosen.leadsTo.empty() && !(chosen.unless && room.data()[*chosen.unless]))
            room.room().goTo(chosen.leadsTo);
        });
      });
  room.room().setCamera(room.clip().life(), [camera, showBack, goHome] {
    showBack(false);
    goHome(autoTween, {});
  });
  // A page or a way out in mid-move gives input back.
  room.onLeave([camera, hold] {
    // Ends the motion first, so that no pending delay can show the back button or change the page
    // after the room is left.
    camera->motion.end();
    hold(false);
  });
}

void SceneZoom::check(KindCheck& check) const {
  const Clip* picture = check.requirePart("baseImage");
  if (!picture) return;
  check.require(picture->position() == Point{0, 0}, "has its picture away from the origin");
  // The picture fills the view, so a spot must lie half an enlarged view from each edge.
  for (int number = 1; number <= std::ssize(spots); ++number) {
    const Clip* hot = check.requirePart(spot(number));
    if (!hot) continue;
    const Point at = hot->position();
    const double factor = spots[number - 1].factor;
    // For a view 600 wide and a factor of 2 this is 150, so the spot must lie from 150 to 450
    // across.
    const double x = view.x / 2 / factor;
    const double y = view.y / 2 / factor;
    check.require(at.x >= x && at.x <= view.x - x && at.y >= y && at.y <= view.y - y,
                  spot(number) + " lies too near the edge: its view would show past the picture");
  }
}

Parts SceneZoom::parts() const {
  Parts parts{.touched = {back}, .shown = {"baseImage"}};
  for (int number = 1; number <= std::ssize(spots); ++number) parts.touched.push_back(spot(number));
  return parts;
}

}  // namespace level
