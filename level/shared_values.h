#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

namespace level {

// What clips of a level share without saving it: a number, a yes or no, or a list of numbers.
using SharedValue = std::variant<int, bool, std::vector<int>>;

// The name of one such value, with its type and the value that it starts with on "game".
template <typename Value>
struct Shared {
  std::string name;
  Value start;
};

// How a level declares one: `{Shared<int>{"mcfrm", 1}}`.
struct SharedStart {
  template <typename Value>
  SharedStart(const Shared<Value>& key) : name(key.name), start(key.start) {}

  std::string name;
  SharedValue start;
};

// The values themselves. They start over each time the game clip enters "game", and are never stored.
class SharedValues {
 public:
  void reset(const std::vector<SharedStart>& starts);

  // Throws std::out_of_range for an undeclared name and std::bad_variant_access for the wrong type,
  // so a kind that asks for what its level never declared fails on the spot.
  template <typename Value>
  Value& operator[](const Shared<Value>& key) {
    return std::get<Value>(values_.at(key.name));
  }
  const SharedValue* find(const std::string& name) const;

 private:
  std::map<std::string, SharedValue> values_;
};

}  // namespace level
