#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "rules/mahjongLogic/MjCardId.h"

namespace mj {

// The win test of one hand plus one more tile, for trying many candidate tiles against the same
// hand: the hand's patches are looked up once, and each candidate only changes the one patch it
// falls into or the one or two patches it touches. Answers exactly as the full win test would.
class MjFenZuWaitTester {
 public:
  // The hand's ids, ascending.
  explicit MjFenZuWaitTester(std::vector<int> sortedIds);

  // Whether the hand plus one tile of the id has a standard decomposition.
  bool checkEnableWinWith(int id) const;

 private:
  struct PatchInfo {
    int first;
    std::size_t length;
    std::uint32_t key;
    bool valid;  // has a table entry
    bool pair;   // length 3k + 2
  };
  bool fullCheck(int id) const;
  static bool isValid(std::size_t length, std::uint32_t key);

  std::vector<int> ids_;
  // Patches are kept only for hands that one more tile can make winning (at most 13 tiles).
  std::array<PatchInfo, 13> patches_;
  std::array<std::int8_t, kMaxCardId + 2> patchOf_;  // id -> index of its patch, -1 for none
  std::array<std::uint8_t, kMaxCardId + 2> counts_{};
  int invalidPatches_ = 0;
  int pairPatches_ = 0;
};

}  // namespace mj
