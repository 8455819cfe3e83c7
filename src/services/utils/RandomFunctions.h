#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/base/Table.h"

// Weighted random choices from the program-wide random source, or from the generator given.
namespace mj {

// True when a whole number from 1 to 100 is at most p; no p gives false.
bool RandomWithPro(std::optional<double> percent);

struct WeightedIndex {
  int index = 0;  // from 1; 0 for no weights
  long long total = 0;
};
// A weighted index; `total` (missing or 0: the sum of the weights) bounds the draw, and a draw
// beyond the weights' sum gives index 1.
WeightedIndex RandomWithWeight(const std::vector<long long>& weights, std::optional<long long> total = std::nullopt);
WeightedIndex RandomWithWeight(pf::Random& random, const std::vector<long long>& weights,
                               std::optional<long long> total = std::nullopt);

struct WeightedKey {
  std::optional<std::string> key;
  long long sum = 0;
};
// A key of the map drawn with probability weight / sum; no key and 0 for an empty map or a sum of 0.
WeightedKey RandomWithWeightMap(const pf::Table& weights);
WeightedKey RandomWithWeightMap(pf::Random& random, const pf::Table& weights);

}  // namespace mj
