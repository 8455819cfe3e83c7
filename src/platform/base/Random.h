#pragma once
#include <cstdint>
#include <memory>
#include <random>

namespace pf {

// Source of random numbers. The default draws from a Mersenne twister; tests replace the global
// source with a seeded one or a subclass that answers a script.
class Random {
 public:
  explicit Random(std::uint32_t seedValue = std::random_device{}());
  virtual ~Random() = default;

  // A whole number from lo to hi, both included (the bounds may come in either order).
  virtual int next(int lo, int hi);
  // A number in [0, 1).
  virtual double nextDouble();
  virtual void seed(std::uint32_t seedValue);

 private:
  std::mt19937 engine_;
};

// The program-wide source.
Random& random();
// Replaces the program-wide source; nullptr restores a fresh default source.
void setRandom(std::shared_ptr<Random> source);

}  // namespace pf
