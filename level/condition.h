#pragma once

#include <initializer_list>
#include <string>
#include <variant>
#include <vector>

#include "level/flags.h"
#include "level/shared_values.h"

namespace level {

// A clip of the view on show stands on this frame.
struct FrameIs {
  std::string clip;
  int frame;
};

// The inventory holds exactly so many of an item.
struct CountIs {
  int item;
  int count;
};

// An unsaved shared value equals this.
struct SharedIs {
  std::string name;
  SharedValue value;
};

// The scene on show is enlarged about one of its spots.
struct ZoomedIn {};

// The one condition of a level: all of its terms hold. An empty one always holds.
struct Condition {
  using Term = std::variant<Flag, FrameIs, CountIs, SharedIs, ZoomedIn>;

  Condition() = default;
  Condition(std::initializer_list<Term> all) : terms(all) {}
  Condition(const Flags& flags) : terms(flags.begin(), flags.end()) {}

  template <typename Value>
  static SharedIs is(const Shared<Value>& key, Value value) {
    return {key.name, std::move(value)};
  }

  // Its flag terms, which a level must declare.
  Flags flags() const;
  bool empty() const { return terms.empty(); }

  std::vector<Term> terms;
};

}  // namespace level
