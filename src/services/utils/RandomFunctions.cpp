/*
 * Weighted draws by running sum: a number from 1 to the total is drawn, and the first weight whose
 * running sum reaches it wins. The overloads without a generator pass on pf::random(); the map
 * draw copies its entries into parallel key and weight lists and leaves the choice to the index
 * draw.
 */
#include "services/utils/RandomFunctions.h"

#include "platform/base/Random.h"

namespace mj {

bool RandomWithPro(std::optional<double> percent) {
  if (!percent) return false;
  // With 30 the numbers 1 to 30 pass; 0 or less never passes, 100 or more always does.
  return pf::random().next(1, 100) <= *percent;
}

WeightedIndex RandomWithWeight(const std::vector<long long>& weights, std::optional<long long> total) {
  return RandomWithWeight(pf::random(), weights, total);
}

WeightedIndex RandomWithWeight(pf::Random& random, const std::vector<long long>& weights,
                               std::optional<long long> total) {
  if (weights.empty()) return {0, 0};
  long long t = total.value_or(0);
  if (t == 0) {
    for (long long w : weights) t += w;
  }
  // Stays 1 when the total is negative or 0, or the draw lies beyond all weights. Weights 2, 3, 5
  // with a draw of 5: the sums run 2, 5, so index 2.
  int index = 1;
  if (t > 0) {
    const long long r = random.next(1, static_cast<int>(t));
    long long sum = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
      sum += weights[i];
      if (sum >= r) {
        index = static_cast<int>(i) + 1;
        break;
      }
    }
  }
  return {index, t};
}

WeightedKey RandomWithWeightMap(const pf::Table& weights) { return RandomWithWeightMap(pf::random(), weights); }

WeightedKey RandomWithWeightMap(pf::Random& random, const pf::Table& weights) {
  if (!weights.is_object()) return {};
  std::vector<std::string> keys;
  std::vector<long long> values;
  long long sum = 0;
  for (const auto& [key, weight] : weights.items()) {
    const long long w = weight.is_number() ? weight.get<long long>() : 0;
    keys.push_back(key);
    values.push_back(w);
    sum += w;
  }
  // An empty map ends here too, so the index below is at least 1 and fits keys after the - 1.
  if (sum == 0) return {};
  const WeightedIndex drawn = RandomWithWeight(random, values);
  return {keys[drawn.index - 1], sum};
}

}  // namespace mj
