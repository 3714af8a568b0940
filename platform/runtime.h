#pragma once

#include "platform/application.h"
#include "platform/art_library.h"
#include "platform/device.h"
#include "platform/log.h"
#include "platform/save_store.h"
#include "platform/settings.h"
#include "platform/stage.h"

namespace platform {

// Everything that the shell and the levels run on. Its driver, the window or a test, reaches the game only
// through the calls below, each of which commits what its handlers saved.
class Runtime {
 public:
  Runtime(ArtLibrary& art, const Settings& settings, const Device& device, Disk& disk, Log& log)
      : art(art), settings(settings), device(device), log(log), saves(disk, log) {}

  ArtLibrary& art;
  const Settings& settings;
  const Device device;
  Log& log;
  SaveFolder saves;
  Stage stage;
  Application application{stage.clock()};

  void advance(Millis span);
  void pointerMove(Point position);
  void pointerDown(Point position);
  void pointerUp(Point position);
  void pointerOut();
  void pointerLeave();
  void pointerCancel();
  void report(Application::Event event);
};

}  // namespace platform
