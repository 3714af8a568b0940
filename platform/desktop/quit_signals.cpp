/*
 * Blocks both signals and has a thread turn the first that arrives into an SDL quit event. The
 * destructor sends that thread SIGTERM to end its wait.
 */
#include "platform/desktop/quit_signals.h"

#include <SDL.h>

namespace platform::desktop {

QuitSignals::QuitSignals() {
  sigemptyset(&signals_);
  sigaddset(&signals_, SIGINT);
  sigaddset(&signals_, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals_, nullptr);
  waiter_ = std::jthread([this] {
    int received = 0;
    sigwait(&signals_, &received);
    SDL_Event quit{.type = SDL_QUIT};
    SDL_PushEvent(&quit);
  });
}

QuitSignals::~QuitSignals() {
  pthread_kill(waiter_.native_handle(), SIGTERM);
}

}  // namespace platform::desktop
