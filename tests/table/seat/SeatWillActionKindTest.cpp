/*
 * Checks how a requested action becomes the concrete action kind, working only from the fields of
 * a Request. resolve gives the kind, or nothing when the request names none that can be built. For
 * a win, stopsChickens is then asked with the same request and the kind just resolved, so the two
 * calls go in that order.
 */
#include "table/seat/SeatWillActionKind.h"

#include <gtest/gtest.h>

#include "rules/mahjongLogic/MjAction.h"
#include "rules/mahjongLogic/MjPairType.h"

namespace mj {
namespace {

using Request = SeatWillActionKind::Request;

// A generic kong takes its kind from the chosen meld. A peng, or no meld at all, names no kong and
// resolves to nothing.
TEST(SeatWillActionKind, GenericKongFollowsTheChosenMeld) {
  struct Case {
    std::optional<int> pairKind;
    std::optional<int> expected;
  };
  const Case cases[] = {
      {MjPairType::kAnGang, MjAction::kAnGang},
      {MjPairType::kMingGang, MjAction::kMingGang},
      {MjPairType::kChowGang, MjAction::kChowGang},
      {MjPairType::kPeng, std::nullopt},
      {std::nullopt, std::nullopt},
  };
  for (const Case& c : cases) {
    Request r;
    r.action = MjAction::kGang;
    r.pairKind = c.pairKind;
    EXPECT_EQ(SeatWillActionKind::resolve(r), c.expected);
  }
}

TEST(SeatWillActionKind, ConcreteKongAndWinKindsHaveNoBuilderOfTheirOwn) {
  for (int kind : {MjAction::kChowGang, MjAction::kMingGang, MjAction::kAnGang, MjAction::kChowWin,
                   MjAction::kDrawWin, MjAction::kQiangGangWin, MjAction::kGameStart}) {
    // A kong meld is supplied on purpose: it must not rescue a concrete kind, because only the
    // generic kGang looks at it.
    Request r;
    r.action = kind;
    r.pairKind = MjPairType::kAnGang;
    EXPECT_EQ(SeatWillActionKind::resolve(r), std::nullopt) << kind;
  }
  for (int kind : {MjAction::kDiscard, MjAction::kTing, MjAction::kDraw, MjAction::kGangDraw, MjAction::kChow,
                   MjAction::kPeng, MjAction::kDouble, MjAction::kPass}) {
    // These kinds pass through unchanged, with no meld or last action set.
    Request r;
    r.action = kind;
    EXPECT_EQ(SeatWillActionKind::resolve(r), kind);
  }
}

TEST(SeatWillActionKind, GenericWinByCircumstance) {
  // Becomes two flags on the request; kGuoBiao sets neither of them.
  enum Family { kGuoBiao, kSiChuan, kGuiYang };
  struct Case {
    const char* name;
    Family family;
    int lastUid;
    int lastAction;
    bool afterGang;
    int expected;
    bool stopsChickens;
  };
  const int self = 7;
  // The last action's seat decides first: the own uid, or 0 when it is missing, means a self-drawn
  // win. Another seat's added kong is robbed. A discard after a kong has its own kind in Sichuan
  // and Guiyang, but counts as a plain discard win under the national standard.
  const Case cases[] = {
      {"own kong draw, national standard", kGuoBiao, self, MjAction::kGangDraw, false, MjAction::kDrawWin, false},
      {"own kong draw, Sichuan", kSiChuan, self, MjAction::kGangDraw, false, MjAction::kGangDrawWin, false},
      {"own draw, Sichuan", kSiChuan, self, MjAction::kDraw, false, MjAction::kDrawWin, false},
      {"merged last action without uid", kGuoBiao, 0, MjAction::kDraw, false, MjAction::kDrawWin, false},
      {"another seat's added kong", kGuoBiao, 3, MjAction::kMingGang, false, MjAction::kQiangGangWin, false},
      {"added kong, Guiyang", kGuiYang, 3, MjAction::kMingGang, false, MjAction::kQiangGangWin, true},
      {"discard after a kong, national standard", kGuoBiao, 3, MjAction::kDiscard, true, MjAction::kChowWin, false},
      {"discard after a kong, Sichuan", kSiChuan, 3, MjAction::kDiscard, true, MjAction::kDiscardGangWin, false},
      {"discard after a kong, Guiyang", kGuiYang, 3, MjAction::kDiscard, true, MjAction::kDiscardGangWin, true},
      {"plain discard, Guiyang", kGuiYang, 3, MjAction::kDiscard, false, MjAction::kChowWin, false},
  };
  for (const Case& c : cases) {
    Request r;
    r.action = MjAction::kWin;
    r.uid = self;
    r.lastUid = c.lastUid;
    r.lastAction = c.lastAction;
    r.lastDiscardAfterGang = c.afterGang;
    r.isSiChuanGame = c.family == kSiChuan;
    r.isGuiYangZhuoJiGame = c.family == kGuiYang;
    const std::optional<int> kind = SeatWillActionKind::resolve(r);
    EXPECT_EQ(kind, c.expected) << c.name;
    // value_or(0) lets a missing kind show up as a failed expectation instead of reading an empty
    // optional. The kind alone does not settle the answer: kDiscardGangWin gives true for Guiyang
    // and false for Sichuan.
    EXPECT_EQ(SeatWillActionKind::stopsChickens(r, kind.value_or(0)), c.stopsChickens) << c.name;
  }
}

}  // namespace
}  // namespace mj
