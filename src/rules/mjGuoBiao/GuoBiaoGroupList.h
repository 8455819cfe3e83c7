#pragma once
#include <array>
#include <cstdint>

#include "rules/mahjongLogic/MjCardId.h"
#include "rules/mahjongLogic/PairData.h"
#include "rules/mjGuoBiao/GuoBiaoFactList.h"
#include "rules/mjGuoBiao/GuoBiaoGroup.h"

namespace mj {

// Groups read for scoring, in their order, with the count of every tile their full tiles hold:
// the melds are read once per hand, the concealed groups once per decomposition.
class GuoBiaoGroupList : public GuoBiaoFactList<GuoBiaoGroup> {
 public:
  using Counts = std::array<std::uint8_t, kMaxCardId + 1>;

  GuoBiaoGroupList() = default;
  // winId marks the groups holding the winning tile (0: none is marked).
  GuoBiaoGroupList(const PairDataArr& groups, int winId);

  // Tile ids held four times over two lists of groups: how many, and whether one is held four
  // times outside kongs.
  struct Fours {
    int count = 0;
    bool outsideKongs = false;
  };

  // Over all the groups' tiles, and over the tiles of groups other than kongs.
  const Counts& tileCounts() const { return counts_; }
  const Counts& countsOutsideKongs() const { return countsOutsideKongs_; }
  // The fours of these groups beside tiles held outside them (concealed: all of them, and those
  // outside kongs).
  Fours foursWith(const Counts& concealed, const Counts& concealedOutsideKongs) const;

 private:
  Counts counts_{};
  Counts countsOutsideKongs_{};
};

}  // namespace mj
