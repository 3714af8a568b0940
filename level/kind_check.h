#pragma once

#include <string>

#include "level/actions.h"
#include "level/condition.h"
#include "platform/clip.h"

namespace level {

struct Definition;

// What a kind's `check` may ask of its art. Every failed requirement becomes one fault line.
class KindCheck {
 public:
  virtual ~KindCheck() = default;

  // The kind's clip, standing on its first resting frame.
  virtual const platform::Clip& clip() const = 0;
  virtual const Definition& definition() const = 0;
  virtual void require(bool holds, const std::string& fault) = 0;
  virtual void requireDeclared(const Condition& condition) = 0;
  virtual void requireActions(const Actions& actions) = 0;
  // In the view, at any depth.
  virtual bool requireInView(const std::string& name) = 0;
  virtual const platform::Clip* requirePart(const std::string& name) = 0;
  virtual const platform::Clip* requireTouchable(const std::string& name) = 0;
  // An item whose picture the kind shows, which therefore needs no pickup of its own.
  virtual void requirePicture(int item) = 0;
  // A part that shows at least so many frames.
  void requireFaces(const std::string& part, int faces);
};

}  // namespace level
