// The two dialogs of a hand view: the onlooker's picking dialog and the seated player's answer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "services/utils/NodeHelpers.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/private/PrivateDialogFixture.h"
#include "ui/views/private/table/ApplyHandCardLayer.h"
#include "ui/views/private/table/DealApplyHandCardAlertLayer.h"

namespace mj {
namespace {

using testprivate::PrivateDialogFixture;
using testsupport::tap;

// Plays the table controller for both dialogs and writes their callbacks into one list, so the
// order of answers can be checked as well. Each entry pairs the action with a uid: tapping the
// head of player 24 gives "ask 24".
struct RecordingTable : ApplyHandCardTarget, DealApplyHandCardTarget {
  std::vector<std::string> calls;
  void applyHandCardLayerHeadNodeOnClicked(ApplyHandCardLayer&, CardFriendHeadNode& head) override {
    calls.push_back("ask " + std::to_string(head.getUid()));
  }
  void dealApplyHandCardOnOnConfirm(DealApplyHandCardAlertLayer& dialog) override {
    calls.push_back("agree " + std::to_string(dialog.getApplyUid()));
  }
  void dealApplyHandCardOnIgnore(DealApplyHandCardAlertLayer& dialog) override {
    calls.push_back("refuse " + std::to_string(dialog.getApplyUid()));
  }
};

class HandViewDialogsTest : public PrivateDialogFixture {
 protected:
  // The recording table replaces the controller only after the base SetUp has made the alert layer
  // usable. A new one is made for each test, so the calls start empty.
  void SetUp() override {
    PrivateDialogFixture::SetUp();
    table_ = std::make_shared<RecordingTable>();
    alerts().setController(table_);
  }
  // Each record gets position 5, whatever seat the test gives the player. Heads that still stand
  // at seats 1, 2 and 4 therefore take their place from the key in the players map. The enabled
  // flag is set on the finished record and is not part of the table.
  static PrivatePlayerDataPtr player(int uid, const std::string& nickname, bool enabled = true, int vip = 0) {
    auto record = PrivatePlayerData::create(
        pf::Table{{"uid", uid}, {"nickname", nickname}, {"sex", uid % 2}, {"vipLevel", vip}, {"position", 5}});
    record->setEnabled(enabled);
    return record;
  }
  // The cast gives null for another kind of dialog. The step lets the opening finish, so positions
  // and taps are checked on a settled dialog.
  std::shared_ptr<ApplyHandCardLayer> openPicking(const ApplyHandCardLayer::Players& players, int cost = 1) {
    auto dialog = std::dynamic_pointer_cast<ApplyHandCardLayer>(alerts().showApplyHandCardAlertLayer(players, cost));
    step(0.3f);
    return dialog;
  }
  // The one who asks is the same player in each test, uid 31, which is why the recorded answers
  // end in 31.
  std::shared_ptr<DealApplyHandCardAlertLayer> openAnswer(const std::vector<PrivatePlayerDataPtr>& refusers) {
    auto dialog = std::dynamic_pointer_cast<DealApplyHandCardAlertLayer>(
        alerts().showDealApplyHandCardAlertLayer(player(31, "围观的小张"), refusers));
    step(0.3f);
    return dialog;
  }
  // Held by the fixture so that the tests can read the calls after their taps.
  std::shared_ptr<RecordingTable> table_;
};

TEST_F(HandViewDialogsTest, HeadsStandAtTheirSeatsAndOnlyEnabledOnesCanBeAsked) {
  auto dialog = openPicking({{1, player(21, "房主老王", true, 3)},
                             {2, player(22, "拒绝过的小李", false)},
                             {4, player(24, "一个名字非常非常长的玩家")}},
                            2);
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getId(), AlertId::kPrivateApplyHandCard);
  // Seat 3 has no entry in the map, so it has no head and the lookup gives null.
  EXPECT_EQ(dialog->getHeadNode(3), nullptr) << "a free seat leaves a gap";
  // Seats 2 and 4 lie two steps apart, so their heads must differ by twice the distance from seat
  // 1 to seat 2. Had the heads closed up over the free seat, the difference would be one step.
  const float gap = ApplyHandCardLayer::seatX(2) - ApplyHandCardLayer::seatX(1);
  EXPECT_FLOAT_EQ(dialog->getHeadNode(4)->getPositionX() - dialog->getHeadNode(2)->getPositionX(), 2 * gap);
  EXPECT_EQ(dialog->getHeadNode(1)->getPositionX(), ApplyHandCardLayer::seatX(1));
  // The badge pointer is tested first, since a player without the badge may have none to ask for
  // visibility.
  EXPECT_TRUE(dialog->getHeadNode(1)->getVipBadge() && dialog->getHeadNode(1)->getVipBadge()->isVisible());
  // isGray answers with an optional, so comparing with a filled one also fails when there is no
  // answer at all.
  EXPECT_EQ(NodeHelpers::isGray(*dialog->getHeadNode(2)), std::optional<bool>(true));
  EXPECT_EQ(NodeHelpers::isGray(*dialog->getHeadNode(1)), std::optional<bool>(false));
  const std::string longName = dialog->getNicknameLabel(4)->getString();
  EXPECT_NE(longName, "一个名字非常非常长的玩家");
  // The dots are three ASCII characters and so three bytes, which makes a byte count from the end
  // correct even after Chinese text.
  EXPECT_EQ(longName.substr(longName.size() - 3), "...") << "cut to its room";
  EXPECT_NE(dialog->getCostLabel()->getString().value_or("").find("X2"), std::string::npos)
      << "the configured cost of a view";

  const pf::Image picture = testsupport::screenshot("private_apply_hand_card");
  EXPECT_EQ(picture.width(), 1138);

  // The refuser is tapped first, while the list is still empty, so a call from the wrong head
  // cannot be confused with the allowed one below.
  tap(*dialog->getHeadNode(2));
  EXPECT_TRUE(table_->calls.empty()) << "a refuser ignores taps";
  tap(*dialog->getHeadNode(4));
  EXPECT_EQ(table_->calls, std::vector<std::string>{"ask 24"});
}

TEST_F(HandViewDialogsTest, ThePickingDialogClosesByBackOrOutsideWithoutAsking) {
  const struct {
    const char* what;
    std::function<void()> act;
  } cases[] = {
      {"the back key", [this] { alerts().backKeyOnClicked(); }},
      {"a tap outside", [] { testsupport::tapAt(pf::Vec2(5, 5)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = openPicking({{1, player(21, "老王")}});
    c.act();
    step(0.3f);
    EXPECT_FALSE(isOpen(dialog));
    // The list is not cleared between the cases, so neither way of closing may have added a call.
    EXPECT_TRUE(table_->calls.empty());
  }
}

// Runs the answering dialog with none, one and three refusers. Both buttons only report to the
// table, and the dialog stays until someone hides it.
TEST_F(HandViewDialogsTest, TheAnswerListsEarlierRefusersAndStaysAgainstBackAndOutside) {
  const struct {
    const char* what;
    std::vector<PrivatePlayerDataPtr> refusers;
  } cases[] = {
      {"nobody refused him yet", {}},
      {"one refuser, centred", {player(21, "老王")}},
      {"three refusers, spread", {player(21, "老王"), player(22, "小李"), player(23, "一个名字非常非常长的玩家")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    table_->calls.clear();
    auto dialog = openAnswer(c.refusers);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getId(), std::nullopt);
    EXPECT_EQ(dialog->getApplyUid(), 31);
    EXPECT_EQ(dialog->getApplyNicknameLabel()->getString(), "围观的小张");
    EXPECT_EQ(dialog->getRefusersNode() != nullptr, !c.refusers.empty()) << "the refusers' block only with refusers";
    // The loop below indexes the heads by the number of positions, so a wrong number of heads must
    // stop the test here.
    ASSERT_EQ(dialog->getRefuserHeads().size(), c.refusers.size());
    const auto xs = DealApplyHandCardAlertLayer::refuserXs(static_cast<int>(c.refusers.size()));
    // Heads keep the order of the refusers passed in: the head at index i has that player's uid
    // and the x value at the same index.
    for (std::size_t i = 0; i < xs.size(); ++i) {
      EXPECT_EQ(dialog->getRefuserHeads()[i]->getUid(), c.refusers[i]->getUid());
      EXPECT_FLOAT_EQ(dialog->getRefuserHeads()[i]->getPositionX(), xs[i]);
    }
    // A single head stands in the middle, at half the dialog's width.
    if (c.refusers.size() == 1) {
      EXPECT_FLOAT_EQ(xs[0], DealApplyHandCardAlertLayer::kWidth / 2);
    }
    if (c.refusers.size() == 3) {
      // Names are treated differently in the two dialogs: the picking dialog cuts this long name
      // with dots, while here it scrolls.
      EXPECT_TRUE(dialog->getRefuserHeads()[2]->getIsNicknameScrolling()) << "a long name scrolls";
      testsupport::screenshot("private_deal_apply_hand_card");
    }

    // Both attempts come before the single check, so the dialog must have withstood the two of
    // them.
    alerts().backKeyOnClicked();
    testsupport::tapAt(pf::Vec2(5, 5));
    step(0.3f);
    EXPECT_TRUE(isOpen(dialog)) << "neither the back key nor a tap outside closes it";
    // The second tap can only land because refusing leaves the dialog open; the list must then
    // hold both answers in the order of the taps.
    tap(*dialog->getIgnoreButton());
    tap(*dialog->getConfirmButton());
    EXPECT_EQ(table_->calls, (std::vector<std::string>{"refuse 31", "agree 31"}));
    EXPECT_TRUE(isOpen(dialog)) << "only the controller closes it";
    dialog->hide(false);
    step(0.1f);
  }
}

// Opens both dialogs by view name with plain tables, where the other tests pass finished records.
TEST_F(HandViewDialogsTest, OpenedByNameTheyReadTheirRecordsFromTables) {
  auto picking = std::dynamic_pointer_cast<ApplyHandCardLayer>(alerts().openView(
      "ApplyHandCardLayer",
      {std::nullopt,
       {{"players", {{"1", {{"uid", 21}, {"nickname", "老王"}}}, {"3", {{"uid", 23}, {"nickname", "小李"}, {"enabled", false}}}}},
        {"cost", 3}},
       nullptr}));
  ASSERT_NE(picking, nullptr);
  // A cost of 3 in the table must arrive unchanged.
  EXPECT_EQ(picking->getCost(), 3);
  ASSERT_NE(picking->getHeadNode(3), nullptr);
  // The seats are text keys in the table and numbers in the dialog: "3" is found again as seat 3,
  // and its enabled value of false survives the conversion.
  EXPECT_FALSE(picking->getPlayers().at(3)->getEnabled());
  EXPECT_EQ(picking->getHeadNode(2), nullptr);
  // Here the refusers are an array instead of a table keyed by seat, and an entry with nothing but
  // a uid is enough to give a head.
  auto answer = std::dynamic_pointer_cast<DealApplyHandCardAlertLayer>(alerts().openView(
      "DealApplyHandCardAlertLayer",
      {std::nullopt, {{"applyData", {{"uid", 31}, {"nickname", "小张"}}}, {"players", pf::Table::array({{{"uid", 21}}})}}, nullptr}));
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->getApplyUid(), 31);
  EXPECT_EQ(answer->getRefuserHeads().size(), 1u);
}

}  // namespace
}  // namespace mj
