/*
 * Keeps delays ordered by due time and tweens in a vector, each with its owner's token, so that
 * entries of an ended owner are passed over and later erased. A tween is split in two: stepTweens
 * reports its progress on the way, and a delay set beside it delivers the final 1 and then calls
 * done. Both parts go by now_, which these methods only read.
 */
#include "platform/clock.h"

#include <algorithm>

namespace platform {

void Clock::after(const Owner& owner, Millis delay, Callback action) {
  delays_.emplace(now_ + std::max<Millis>(delay, 0), Delay{owner.token(), std::move(action)});
}

void Clock::every(const Owner& owner, Millis period, Callback action) {
  delays_.emplace(now_ + period, Delay{owner.token(), std::move(action), period});
}

void Clock::tween(const Owner& owner, Millis duration, std::function<void(double)> step, Callback done,
                  Easing easing) {
  tweens_.push_back({owner.token(), now_, duration, easing, step});
  after(owner, duration, [step = std::move(step), done = std::move(done)] {
    step(1);
    if (done) done();
  });
}

std::optional<Millis> Clock::nextDue() const {
  for (const auto& [due, delay] : delays_) {
    if (!delay.owner.expired()) return due;
  }
  return std::nullopt;
}

std::optional<Millis> Clock::nextOnce() const {
  for (const auto& [due, delay] : delays_) {
    if (!delay.owner.expired() && delay.period == 0) return due;
  }
  return std::nullopt;
}

bool Clock::tweening() const {
  return std::ranges::any_of(tweens_, [this](const Tween& tween) { return running(tween); });
}

// At its exact end a tween no longer runs: with start 100 and duration 300, time 400 belongs to
// the delay that passes 1. A duration of 0 never runs, so stepTweens never divides by it.
bool Clock::running(const Tween& tween) const {
  return !tween.owner.expired() && now_ < tween.start + tween.duration;
}

// Needs a delay with a living owner, since the first entry is taken unchecked.
void Clock::runNextDelay() {
  std::erase_if(delays_, [](const auto& entry) { return entry.second.owner.expired(); });
  const auto entry = delays_.extract(delays_.begin());
  const Delay& delay = entry.mapped();
  // Counted from the due time, so a late run causes no drift: due at 1000 with period 500, it
  // comes next at 1500.
  if (delay.period > 0) delays_.emplace(entry.key() + delay.period, delay);
  delay.action();
}

void Clock::stepTweens() {
  std::erase_if(tweens_, [this](const Tween& tween) { return !running(tween); });
  // A step may start or end tweens, so walk a copy.
  for (const Tween& tween : std::vector(tweens_)) {
    const double share = static_cast<double>(now_ - tween.start) / static_cast<double>(tween.duration);
    if (running(tween)) tween.step(ease(tween.easing, share));
  }
}

}  // namespace platform
