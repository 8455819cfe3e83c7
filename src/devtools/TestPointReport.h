#pragma once
#include <string>
#include <vector>

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/PairData.h"

namespace mj {

// The rule family a scoring tool works under; the Sichuan calculator sets dots as the void suit,
// the deal steppers set none.
enum class TestPointFamily { kGuoBiao, kSiChuan, kSiChuanNoLack, kGuiYang };

// The texts the developer types into a calculator: meld boxes and the concealed hand.
struct TestPointInput {
  std::string chow;
  std::string peng;
  std::string mingGang;
  std::string anGang;
  std::string hand;
};

// What a calculator run gives: the report text for the dialog, or the toast that stopped it.
struct TestPointOutcome {
  std::string text;
  std::string toast;
  bool stopped() const { return !toast.empty(); }
};

// The calculators' work without any window: parsing the typed ids, scoring every decomposition
// of a hand and listing its ready discards, as text.
class TestPointReport {
 public:
  static constexpr const char* kNoHand = "没有手牌，不能胡牌";
  static constexpr const char* kNoWin = "没法胡";
  static constexpr const char* kSpecialTitle = "====特殊牌型====";
  static constexpr int kLastTileId = 34;
  // The flowers and seasons follow the honours; no tile has a higher id.
  static constexpr int kLastCardId = 42;

  // The positive whole numbers of a list split at ASCII commas; every other piece is dropped, and
  // with `maxId` also ids above it.
  static std::vector<int> numArrWithStr(const std::string& text, int maxId = kLastCardId);

  static TestPointOutcome score(TestPointFamily family, const TestPointInput& input);
  // The scoring report of a hand whose last tile is the winning one.
  static std::string report(TestPointFamily family, const PairDataArr& melds, const CardDataArr& hand);
  static TestPointOutcome ting(TestPointFamily family, const std::string& handText);

  // The melds the four meld boxes make: chows, pengs, added gangs, concealed gangs. A chow id that
  // cannot be a chow's middle stops it with its toast.
  static PairDataArr melds(const TestPointInput& input, std::string& toast);
  // The tile names and ids of the legend, one suit a line.
  static std::string legend(int lastId);

 private:
  static std::string guoBiaoReport(const PairDataArr& melds, const CardDataArr& hand);
  static std::string siChuanReport(const PairDataArr& melds, const CardDataArr& hand, int lack);
  static std::string guiYangReport(const PairDataArr& melds, const CardDataArr& hand);
};

}  // namespace mj
