#include "support/hall/LoopbackRoundDeal.h"

#include <algorithm>
#include <map>

#include "support/HandNotation.h"

namespace testsupport {

namespace {

constexpr int kSuitTiles = 27;
constexpr int kCopies = 4;
// Steps through the rest of the wall so that the suits come mixed; coprime to its 55 tiles.
constexpr std::size_t kStride = 7;

// The tiles of 108 that the hands leave, in the order the stride takes them.
std::vector<int> restOfWall(const std::vector<std::vector<int>>& hands) {
  std::map<int, int> left;
  for (int id = 1; id <= kSuitTiles; ++id) left[id] = kCopies;
  for (const auto& hand : hands) {
    for (int id : hand) --left[id];
  }
  std::vector<int> rest;
  for (const auto& [id, count] : left) rest.insert(rest.end(), static_cast<std::size_t>(count), id);
  std::vector<int> wall;
  for (std::size_t i = 0; i < rest.size(); ++i) wall.push_back(rest[(i * kStride) % rest.size()]);
  return wall;
}

}  // namespace

// Should the banker's seat be connected, the others' draws follow a discard; nobody can claim the
// second seat's north or the third seat's dot 1.
const LoopbackRoundDeal& LoopbackRoundDeal::national() {
  static const LoopbackRoundDeal deal{{ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w 5w"),
                                       ids("8s 8s 9s 9s 7t 7t E E S S W W B"),
                                       ids("1s 1s 1s 2s 3s 4s 5s 6s 7s 8t 8t 8t Z"),
                                       ids("2s 3s 4s 5s 6s 2t 3t 4t 5t 6t Z Z F")},
                                      {},
                                      ids("5w N 1t F"),
                                      {ids("5w"), {}, {}, {}}};
  return deal;
}

const LoopbackRoundDeal& LoopbackRoundDeal::twoPlayer() {
  static const LoopbackRoundDeal deal = [] {
    const LoopbackRoundDeal& four = national();
    return LoopbackRoundDeal{{four.hands[0], four.hands[1]}, {}, {four.seatDraws[0], four.seatDraws[1]}, {four.waits[0], {}}};
  }();
  return deal;
}

// The second seat keeps clear of characters, the fourth of dots; the first and the third of two
// suits each. The third seat's first draw, the wall's second tile, is his dot 4.
const LoopbackRoundDeal& LoopbackRoundDeal::sichuan() {
  static const LoopbackRoundDeal deal = [] {
    LoopbackRoundDeal made{{ids("1w 1w 1w 2w 3w 4w 5w 6w 7w 8w 9w 9w 9w 5w"),
                            ids("1s 1s 2s 3s 5s 6s 7s 9s 2t 3t 5t 6t 7t"),
                            ids("1t 1t 1t 2t 3t 4t 5t 6t 7t 8t 9t 9t 9t"),
                            ids("2s 3s 4s 6s 7s 8s 2w 3w 4w 6w 7w 8w 5s")},
                           {},
                           {},
                           {ids("5w"), {}, ids("4t"), {}}};
    made.wall = restOfWall(made.hands);
    const auto dot4 = std::find(made.wall.begin(), made.wall.end(), tileId("4t"));
    std::iter_swap(made.wall.begin() + 1, dot4);
    return made;
  }();
  return deal;
}

}  // namespace testsupport
