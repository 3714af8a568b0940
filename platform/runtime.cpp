/*
 * Passes each call on to the stage or the application and commits the saves once it has returned,
 * so that no commit happens inside a handler. Calls that count as input are noted first, before a
 * handler can run.
 */
#include "platform/runtime.h"

namespace platform {

void Runtime::advance(Millis span) {
  stage.advance(span);
  saves.commit();
}

void Runtime::pointerMove(Point position) {
  application.noteInput();
  stage.pointerMove(position);
  saves.commit();
}

void Runtime::pointerDown(Point position) {
  application.noteInput();
  stage.pointerDown(position);
  saves.commit();
}

void Runtime::pointerUp(Point position) {
  application.noteInput();
  stage.pointerUp(position);
  saves.commit();
}

// The pointer's going out, leaving or being cancelled is not noted as input.
void Runtime::pointerOut() {
  stage.pointerOut();
  saves.commit();
}

void Runtime::pointerLeave() {
  stage.pointerLeave();
  saves.commit();
}

void Runtime::pointerCancel() {
  stage.pointerCancel();
  saves.commit();
}

void Runtime::report(Application::Event event) {
  if (event == Application::Event::BackKey) application.noteInput();
  application.report(event);
  saves.commit();
}

}  // namespace platform
