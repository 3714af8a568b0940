/*
 * Turns attribute text into numbers, boxes, frames, timelines, motions and matrices. The readers
 * put a Scanner on one attribute, which eats the text from the front and leaves what it does not
 * understand in place, for the caller to accept as a mark or to refuse. Refusals go through
 * require(), which quotes the whole attribute in the error.
 */
#include "platform/svg/attributes.h"

#include <cctype>
#include <charconv>
#include <cmath>

namespace platform::svg {
namespace {

// Walks through one attribute's text.
class Scanner {
 public:
  Scanner(const Element& element, const char* attribute)
      : element_(element), attribute_(attribute), rest_(element[attribute]) {}

  // Commas and white space are both mere separators, so "1,2" and "1 2" read alike. Asking also
  // skips them, which take() and word() rely on. The cast is needed because isspace() is undefined
  // for negative values.
  bool done() {
    while (!rest_.empty() && (rest_[0] == ',' || std::isspace(static_cast<unsigned char>(rest_[0])))) {
      rest_.remove_prefix(1);
    }
    return rest_.empty();
  }

  bool take(char mark) {
    if (done() || rest_[0] != mark) return false;
    rest_.remove_prefix(1);
    return true;
  }

  // Stops at the first character that is neither letter nor digit, so "scale(2)" gives "scale" and
  // leaves the bracket. The result is a view into the attribute's text, not a copy.
  std::string_view word() {
    require(!done());
    std::size_t length = 0;
    while (length < rest_.size() && std::isalnum(static_cast<unsigned char>(rest_[length]))) ++length;
    require(length > 0);
    const std::string_view word = rest_.substr(0, length);
    rest_.remove_prefix(length);
    return word;
  }

  // A whole number from 1 up.
  int count() {
    // Reads only the leading digits: "1.5" gives 1 and leaves ".5", which readCount() then refuses
    // because the text is not done.
    const std::optional<int> value = next<int>();
    require(value && *value >= 1 && *value <= 10'000);
    return *value;
  }

  std::vector<double> numbers() {
    std::vector<double> values;
    // Ends at the first thing that is no number, and may return an empty list. The limit also
    // refuses infinity and NaN, which from_chars() can read but which fail the comparison.
    while (const std::optional<double> value = next<double>()) {
      require(std::abs(*value) < 1e6);
      values.push_back(*value);
    }
    return values;
  }

  // The whole attribute as exactly so many numbers.
  std::vector<double> only(std::size_t size) {
    std::vector<double> values = numbers();
    require(values.size() == size && done());
    return values;
  }

  void require(bool holds) const {
    if (!holds)
      element_.fail(std::string("malformed ") + attribute_ + "=\"" + std::string(element_[attribute_]) + '"');
  }

 private:
  template <typename Number>
  std::optional<Number> next() {
    // from_chars() takes a minus sign but no plus sign. The call skips separators as well, even
    // where there is no plus.
    take('+');
    Number value{};
    const auto [end, error] = std::from_chars(rest_.data(), rest_.data() + rest_.size(), value);
    if (error != std::errc{}) return std::nullopt;
    rest_.remove_prefix(static_cast<std::size_t>(end - rest_.data()));
    return value;
  }

  const Element& element_;
  const char* attribute_;
  std::string_view rest_;
};

// Reads entries such as "1:0 0; 10:50 20", a frame and its values. Frames must rise strictly, so
// the last key holds the highest one, as lastFrameNamed() expects. A single value serves as both
// front and back: "5:2" in data-scale gives 2 on both axes.
Motion::Track readTrack(const Element& element, const char* attribute, std::size_t fewest, std::size_t most) {
  Motion::Track track;
  for (Scanner scanner(element, attribute); !scanner.done(); scanner.take(';')) {
    const int frame = scanner.count();
    scanner.require(scanner.take(':') && (track.empty() || frame > track.back().frame));
    const std::vector<double> values = scanner.numbers();
    scanner.require(values.size() >= fewest && values.size() <= most);
    track.push_back({frame, {values.front(), values.back()}});
  }
  return track;
}

Easing readEasing(const Element& element) {
  const std::string_view name = element["data-ease"];
  if (name == "in") return Easing::In;
  if (name == "out") return Easing::Out;
  if (name == "in-out") return Easing::InOut;
  // A Scanner made only for its error message: a name that is neither empty nor known is refused.
  Scanner(element, "data-ease").require(name.empty() || name == "linear");
  return Easing::Linear;
}

// Gives nothing for an unknown name or a wrong number of values, and readPlacement() turns that
// into an error.
std::optional<Matrix> transformStep(std::string_view name, const std::vector<double>& v) {
  const std::size_t size = v.size();
  if (name == "translate" && (size == 1 || size == 2))
    return Matrix::translation({v[0], size == 2 ? v[1] : 0});
  if (name == "scale" && (size == 1 || size == 2)) return Matrix::scaling(v.front(), v.back());
  if (name == "rotate" && size == 1) return Matrix::rotation(v[0]);
  if (name == "rotate" && size == 3) return Matrix::rotation(v[0]).about({v[1], v[2]});
  if (name == "skewX" && size == 1) return Matrix::shear(v[0], 0);
  if (name == "skewY" && size == 1) return Matrix::shear(0, v[0]);
  if (name == "matrix" && size == 6) return Matrix{v[0], v[1], v[2], v[3], v[4], v[5]};
  return std::nullopt;
}

}  // namespace

std::optional<double> readNumber(const Element& element, const char* attribute) {
  if (!element.has(attribute)) return std::nullopt;
  return Scanner(element, attribute).only(1)[0];
}

std::optional<int> readCount(const Element& element, const char* attribute) {
  if (!element.has(attribute)) return std::nullopt;
  Scanner scanner(element, attribute);
  const int count = scanner.count();
  scanner.require(scanner.done());
  return count;
}

std::optional<Rect> readBox(const Element& element, const char* attribute) {
  if (!element.has(attribute)) return std::nullopt;
  Scanner scanner(element, attribute);
  const std::vector<double> v = scanner.only(4);
  const Rect box{v[0], v[1], v[2], v[3]};
  scanner.require(!box.empty());
  return box;
}

std::optional<Timeline> readTimeline(const Element& element) {
  const std::optional<int> length = readCount(element, "data-length");
  if (!length) {
    // A rate or labels mean nothing without a length, so they are refused rather than dropped.
    if (element.has("data-rate") || element.has("data-labels")) element.fail("lacks data-length");
    return std::nullopt;
  }
  Timeline timeline{*length, readCount(element, "data-rate").value_or(framesPerSecond)};
  Scanner(element, "data-rate").require(timeline.rate <= framesPerSecond);
  for (Scanner scanner(element, "data-labels"); !scanner.done(); scanner.take(';')) {
    const int frame = scanner.count();
    scanner.require(scanner.take(':') && frame <= timeline.length);
    timeline.labels[frame] = scanner.word();
  }
  return timeline;
}

Frames readFrames(const Element& element) {
  Frames frames;
  for (Scanner scanner(element, "data-frames"); !scanner.done();) {
    const int first = scanner.count();
    // "1-5 8" gives the spans 1 to 5 and 8 to 8. They are kept in the order written and may
    // overlap.
    const int last = scanner.take('-') ? scanner.count() : first;
    scanner.require(first <= last);
    frames.spans.push_back({first, last});
  }
  return frames;
}

std::shared_ptr<const Motion> readMotion(const Element& element) {
  Motion motion{.move = readTrack(element, "data-move", 2, 2),
                .turn = readTrack(element, "data-turn", 1, 1),
                .scale = readTrack(element, "data-scale", 1, 2),
                .skew = readTrack(element, "data-skew", 1, 1),
                .fade = readTrack(element, "data-fade", 1, 1),
                .pivot = {},
                .easing = readEasing(element)};
  // An easing alone makes no motion, though readEasing() has already refused a bad one. The pivot
  // is read only once there is a track for it.
  if (motion.move.empty() && motion.turn.empty() && motion.scale.empty() && motion.skew.empty() &&
      motion.fade.empty()) {
    return nullptr;
  }
  if (element.has("data-pivot")) {
    const std::vector<double> v = Scanner(element, "data-pivot").only(2);
    motion.pivot = {v[0], v[1]};
  }
  return std::make_shared<const Motion>(std::move(motion));
}

Matrix readPlacement(const Element& element) {
  Matrix placement;
  for (Scanner scanner(element, "transform"); !scanner.done();) {
    const std::string_view name = scanner.word();
    scanner.require(scanner.take('('));
    const std::optional<Matrix> step = transformStep(name, scanner.numbers());
    scanner.require(step && scanner.take(')'));
    // Multiplied from left to right, so the step written last acts first: "translate(10) scale(2)"
    // takes x = 1 to 2 and then to 12. The x and y of a use come after the steps, and so act
    // before them.
    placement = placement * *step;
  }
  if (!element.is("use")) return placement;
  return placement *
         Matrix::translation({readNumber(element, "x").value_or(0), readNumber(element, "y").value_or(0)});
}

}  // namespace platform::svg
