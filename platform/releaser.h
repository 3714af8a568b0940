#pragma once

namespace platform {

// Lets a std::unique_ptr own an object of a C library.
template <auto Release>
struct Releaser {
  void operator()(auto* object) const { Release(object); }
};

}  // namespace platform
