#pragma once
#include <cstddef>
#include <cstdint>

#include "rules/mahjongLogic/PairData.h"
#include "rules/mjGuoBiao/GuoBiaoTile.h"

namespace mj {

// A group as the scoring patterns read it: its kind, its tile (the middle of a run, none for a
// knitted straight) and the group's answers, read once from the group.
class GuoBiaoGroup {
 public:
  enum Answer : std::uint16_t {
    kHoldsWin = 1 << 0,
    kFive = 1 << 1,
    kTerminal = 1 << 2,
    kHonor = 1 << 3,
    kGreen = 1 << 4,
    kLowerFour = 1 << 5,
    kUpperFour = 1 << 6,
    kLower = 1 << 7,
    kMiddle = 1 << 8,
    kUpper = 1 << 9,
    kReversible = 1 << 10,
  };

  GuoBiaoGroup() = default;
  // winId: the winning tile, of which a concealed group notes whether it holds one (0 for none).
  GuoBiaoGroup(const PairData& group, int winId);
  // A concealed group of a reading counted from the tiles: a pair (kJiang), a triplet (kAnKe) or
  // a run (kShunzi, by its middle tile) of the id, answering as the hand analysis' shared group
  // of that kind and tile does.
  static GuoBiaoGroup concealed(int kind, int id, int winId);
  // The knitted straight of the arrangement (an index into MjKnittedStraight's arrangements).
  static GuoBiaoGroup knitted(std::size_t arrangement, int winId);

  int getAction() const { return action_; }
  bool hasCard() const { return hasCard_; }
  const GuoBiaoTile& card() const { return card_; }
  // The number of the group's tile, 0 without one: the sort key of the decomposition's groups.
  int sortNum() const { return hasCard_ ? card_.getNum() : 0; }
  bool holdsWin() const { return answers_ & kHoldsWin; }
  bool containFive() const { return answers_ & kFive; }
  bool containTerminal() const { return answers_ & kTerminal; }
  bool containHonor() const { return answers_ & kHonor; }
  bool isGreen() const { return answers_ & kGreen; }
  bool isLowerFour() const { return answers_ & kLowerFour; }
  bool isUpperFour() const { return answers_ & kUpperFour; }
  bool isLower() const { return answers_ & kLower; }
  bool isMiddle() const { return answers_ & kMiddle; }
  bool isUpper() const { return answers_ & kUpper; }
  bool isReversible() const { return answers_ & kReversible; }
  // The answers above as bits.
  std::uint16_t answerBits() const { return answers_; }

 private:

  GuoBiaoGroup withWin(bool holds) const;

  int action_ = 0;
  GuoBiaoTile card_;
  bool hasCard_ = false;
  std::uint16_t answers_ = 0;
};

}  // namespace mj
