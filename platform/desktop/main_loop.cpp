/*
 * Ties real time, window events and network news to a runtime. Each turn first shows a frame if
 * one may be shown and learns when it must act next, then sleeps until that time or an event.
 * Before each event the stage's clock is brought up to real time, so that input meets the stage as
 * it stands at that moment. Network news follows the events, and a last catch-up runs what fell
 * due meanwhile.
 */
#include "platform/desktop/main_loop.h"

#include <algorithm>
#include <utility>

namespace platform::desktop {
namespace {

using Event = Application::Event;

// Screens finish setting themselves up in delays this short; a frame shown before would flash.
constexpr Millis setUpDelay = 2;
constexpr int mostFramesHeld = 16;
constexpr Millis longestSleep = 3'600'000;

}  // namespace

// start_ is set back by the time already on the stage's clock: with 5000 on it, start_ lies five
// seconds ago and realTime goes on from 5000.
MainLoop::MainLoop(Runtime& runtime, Window& window, CurlNetwork& network, DrawingPtr surround)
    : runtime_(runtime),
      window_(window),
      network_(network),
      painter_(window, std::move(surround)),
      start_(std::chrono::steady_clock::now() - std::chrono::milliseconds(runtime.stage.clock().now())) {}

// No case in handle takes this event; its arrival alone ends the wait.
void MainLoop::wake() {
  SDL_Event event{.type = SDL_USEREVENT};
  SDL_PushEvent(&event);
}

void MainLoop::turn() {
  const std::optional<Millis> due = refresh();
  // A due time already past gives 0, so the loop looks for events without sleeping.
  const Millis sleep = due ? std::clamp<Millis>(*due - realTime(), 0, longestSleep) : longestSleep;
  SDL_Event event;
  // Only the first event is waited for; the rest of the queue is then drained without a pause.
  for (bool any = SDL_WaitEventTimeout(&event, static_cast<int>(sleep));
       any && !runtime_.application.quitting(); any = SDL_PollEvent(&event)) {
    catchUp();
    handle(event);
  }
  if (network_.takeChange()) runtime_.report(Event::NetworkChange);
  network_.deliverReports();
  catchUp();
}

Millis MainLoop::realTime() const {
  return (std::chrono::steady_clock::now() - start_) / std::chrono::milliseconds(1);
}

void MainLoop::catchUp() {
  runtime_.advance(realTime() - runtime_.stage.clock().now());
}

std::optional<Millis> MainLoop::refresh() {
  Clock& clock = runtime_.stage.clock();
  if (clock.now() < nextFrame_) return nextFrame_;
  const std::optional<Millis> delay = clock.nextDue();
  // At 1000, a delay due by 1002 holds the frame back and one due at 1003 does not. The count
  // keeps a chain of short delays from holding it for good: after 16 holds in a row the frame goes
  // ahead.
  if (delay && *delay <= clock.now() + setUpDelay && ++framesHeld_ <= mostFramesHeld) return delay;
  framesHeld_ = 0;
  if (!window_.minimized()) show();
  const bool sharpening = painter_.sharpening();
  // Paces the loop even where show had nothing new or was skipped.
  if (clock.tweening() || sharpening) nextFrame_ = clock.now() + window_.refreshPeriod();
  // Unfinished sharpening needs another frame even if the stage has nothing to wake for.
  const std::optional<Millis> due = sharpening ? nextFrame_ : runtime_.stage.nextWake();
  return due ? std::optional(std::max(*due, nextFrame_)) : std::nullopt;
}

void MainLoop::show() {
  // The picture is painted while the disk writes, and shown once what it shows is saved.
  const auto saved = [this] { runtime_.saves.awaitWritten(); };
  // The exposed flag is cleared only here, so it outlasts the time a window spends minimized.
  const bool shown = painter_.show(runtime_.stage, std::exchange(exposed_, false), saved);
  window_.showHand(runtime_.stage.showsHand());
  painter_.lookAhead(runtime_.stage);
  if (shown) nextFrame_ = runtime_.stage.clock().now() + window_.refreshPeriod();
}

// SDL reports the first finger on a touch screen as the left button of a mouse, and so ignores the others.
void MainLoop::handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return runtime_.application.quit();
    case SDL_WINDOWEVENT:
      return handle(event.window);
    case SDL_MOUSEMOTION:
      // The button came up where the window could not hear it, as outside it.
      if (buttonDown_ && (event.motion.state & SDL_BUTTON_LMASK) == 0) cancelPress();
      return runtime_.pointerMove(window_.toStage(event.motion.x, event.motion.y));
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return handle(event.button);
    case SDL_KEYDOWN:
      // Key repeats are dropped, so a key held down counts once.
      if (!event.key.repeat && (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK))
        runtime_.report(Event::BackKey);
  }
}

void MainLoop::handle(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      exposed_ = true;
      return;
    case SDL_WINDOWEVENT_LEAVE:
      return runtime_.pointerLeave();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return setActive(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // The press is cancelled before the deactivation is reported, while the order of events
      // still makes sense to its receivers.
      if (buttonDown_) cancelPress();
      return setActive(false);
  }
}

void MainLoop::handle(const SDL_MouseButtonEvent& event) {
  if (event.button != SDL_BUTTON_LEFT) return;
  const Point position = window_.toStage(event.x, event.y);
  buttonDown_ = event.state == SDL_PRESSED;
  if (buttonDown_) return runtime_.pointerDown(position);
  runtime_.pointerUp(position);
  // A lifted finger, unlike a mouse, leaves no pointer resting on the stage.
  if (event.which == SDL_TOUCH_MOUSEID) runtime_.pointerOut();
}

void MainLoop::cancelPress() {
  buttonDown_ = false;
  runtime_.pointerCancel();
}

void MainLoop::setActive(bool active) {
  // Only a change is reported: active_ starts true, so a first focus gain says nothing.
  if (std::exchange(active_, active) != active) runtime_.report(active ? Event::Activate : Event::Deactivate);
}

}  // namespace platform::desktop
