/*
 * Quiets the game while the player is away and shows a sign while the network is out of reach.
 * Idling and deactivation share one path, presence and activation the other; both change the music
 * and the shared flag advar.
 */
#include "shell/lifecycle.h"

namespace shell {
namespace {

using Event = platform::Application::Event;

constexpr platform::Millis idleThreshold = 40'000;

}  // namespace

void Lifecycle::start() {
  context_.root["netcheck"].visible = false;
  init1();
  context_.runtime.application.setIdleThreshold(idleThreshold);
  on(Event::Idle, &Lifecycle::userIdele);
  on(Event::Present, &Lifecycle::userActive);
  on(Event::Deactivate, &Lifecycle::deActivate);
  on(Event::Activate, &Lifecycle::activate);
}

void Lifecycle::on(Event event, void (Lifecycle::*handler)()) {
  context_.runtime.application.on(event, context_.root.life(), [this, handler] { (this->*handler)(); });
}

void Lifecycle::init1() {
  on(Event::NetworkChange, &Lifecycle::onNetworkChange);
  monitorConnection();
}

void Lifecycle::monitorConnection() {
  // This runs again at each network change, so the owner is renewed before the next watch is tied
  // to it.
  monitor.renew();
  context_.runtime.device.network.monitor(monitor, context_.runtime.settings.text("network.address"),
                                          [this](bool reachable) { announceStatus(reachable); });
}

void Lifecycle::onNetworkChange() {
  context_.runtime.log.trace("network change");
  monitorConnection();
}

void Lifecycle::announceStatus(bool reachable) {
  context_.runtime.log.trace(std::string("Status change. Current status: ") + (reachable ? "true" : "false"));
  context_.root["netcheck"].visible = !reachable;
}

void Lifecycle::userIdele() {
  music_.stopAllSounds();
  context_.state.advar = true;
}

void Lifecycle::userActive() {
  // restart checks the screen and the music switch itself, so a return to the strip, or with the
  // music off, starts nothing.
  music_.restart();
  context_.state.advar = false;
}

}  // namespace shell
