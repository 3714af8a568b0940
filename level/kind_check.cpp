/*
 * Reports a named part with too few frames, while a part that is absent passes here.
 */
#include "level/kind_check.h"

namespace level {

void KindCheck::requireFaces(const std::string& name, int faces) {
  const platform::Clip* part = clip().child(name);
  require(!part || part->length() >= faces, name + " has fewer than " + std::to_string(faces) + " faces");
}

}  // namespace level
