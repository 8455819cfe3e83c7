/*
 * Checks the dialog that shows a room's settings and asks the player to agree or refuse: its
 * texts, its warnings of short gold or hearts, its layout and its answers. SetUp() fills the
 * managers with one hall, one room and a wallet and stores the autopay flag; open() then shows the
 * dialog and makes table_ its target. An answer goes from a button to RecordingTable, which notes
 * it and leaves the dialog open, so the loops empty the alert stack themselves between cases. A
 * case that needs another wallet or flag sets it before open().
 */
#include "ui/views/private/GameSettingConfirmAlertLayer.h"

#include <gtest/gtest.h>

#include <functional>

#include "services/configs/AlertIdConfig.h"
#include "services/models/hall/HallManager.h"
#include "services/models/room/RoomManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/games/gamePrivate/PrivateHallManager.h"
#include "ui/views/private/PrivateDialogFixture.h"

namespace mj {
namespace {

using testprivate::PrivateDialogFixture;
using testsupport::tap;

// The table's side of the confirmation: notes each answer with the tick box's state at that moment.
struct RecordingTable : GameSettingConfirmAgreeTarget, GameSettingConfirmRefuseTarget {
  std::vector<std::string> calls;
  void gameSettingConfirmConfirmClicked(GameSettingConfirmAlertLayer& dialog) override { note("agree", dialog); }
  void gameSettingConfirmRefuseClicked(GameSettingConfirmAlertLayer& dialog) override { note("refuse", dialog); }
  // Joins the answer and the tick into one string such as "agree ticked", so a single comparison
  // covers both. The box is read during the call, while the dialog is certain to exist.
  void note(const std::string& what, GameSettingConfirmAlertLayer& dialog) {
    calls.push_back(what + (dialog.getConfirmButton()->getConfirm() ? " ticked" : " unticked"));
  }
};

// One private hall with one room: stake 200, 6000 gold to start.
class GameSettingConfirmAlertLayerTest : public PrivateDialogFixture {
 protected:
  static constexpr int kRoomId = 4021;

  void SetUp() override {
    PrivateDialogFixture::SetUp();
    // The room names hall 402 and is listed under it, and the hall data below uses the same id.
    // The three have to agree for the dialog to show 大众麻将 for this room.
    gMgr().getRoomManager()->setRoomList(
        {{402, {RoomData::fromTable({{"roomId", kRoomId}, {"hallId", 402}, {"gameType", 2}, {"base", 200}, {"min", 6000}})}}});
    gMgr().getHallManager()->setHallDataDict({{402, HallData::fromTable({{"id", 402}, {"name", "大众麻将"}})}});
    setWallet(10000, 0, 100);
    // The tick box starts from this stored flag, so it is set again for each test and one test's
    // value does not leak into the next.
    VKData()[kAutoPay] = true;
  }
  static void setWallet(long long gold, long long diamonds, int hearts) {
    // Replaces the whole user record, so the uid has to be given again along with the gold.
    // Diamonds and hearts are set through their own calls.
    gMgr().getUserManager()->setUserData(std::make_shared<UserData>(pf::Table{{"uid", 78}, {"gold", gold}}));
    gMgr().getUserManager()->setDiamond(diamonds);
    gMgr().getPrivateHallManager()->setHeart(hearts);
  }
  GameSettingConfirmAlertLayerPtr open(const pf::Table& values) {
    auto dialog = std::dynamic_pointer_cast<GameSettingConfirmAlertLayer>(alerts().showGameSettingConfirmAlertLayer(values));
    // The target is attached after the dialog is shown. A null dialog is passed on, so that the
    // caller's assertion reports it instead of a crash here.
    if (dialog) dialog->setTarget(table_);
    return dialog;
  }
  static std::string text(const RichLabelPtr& label) { return label ? label->getString().value_or("") : "(none)"; }
  // Where a node's content lies on the screen.
  static pf::Rect onScreen(const pf::Node& node) {
    // Both corners are converted to world space and the size is taken from their difference, so
    // any scaling of the node or its parents is counted. The content size alone is in the node's
    // own units.
    const pf::Vec2 low = node.convertToWorldSpace(pf::Vec2(0, 0));
    const pf::Size size = node.getContentSize();
    const pf::Vec2 high = node.convertToWorldSpace(pf::Vec2(size.width, size.height));
    return pf::Rect(low.x, low.y, high.x - low.x, high.y - low.y);
  }
  // Shared edges count as inside, so a text may reach exactly to the border of the panel.
  static bool inside(const pf::Rect& inner, const pf::Rect& outer) {
    return inner.origin.x >= outer.origin.x && inner.origin.y >= outer.origin.y &&
           inner.origin.x + inner.size.width <= outer.origin.x + outer.size.width &&
           inner.origin.y + inner.size.height <= outer.origin.y + outer.size.height;
  }
  // Every text on the grey panel, the buttons under it, and nothing over another.
  static void expectLaidOut(const GameSettingConfirmAlertLayer& dialog) {
    const pf::Rect panel = onScreen(*dialog.getPanel());
    std::vector<pf::NodePtr> texts{dialog.getBaseLabel(), dialog.getMinTipLabel(),        dialog.getGoldWarningLabel(),
                                   dialog.getHallLabel(), dialog.getRoundLabel(),         dialog.getPayLabel(),
                                   dialog.getPayTipLabel(), dialog.getHeartWarningLabel(), dialog.getAutoPayButton(),
                                   dialog.getAutoPayLabel(), dialog.getAutoPayNoteLabel()};
    // Some labels exist only in some cases, such as the warnings and the gold tip of a known room.
    // Null entries go before the loop dereferences them; the indexes in the failure messages
    // therefore count only the labels present.
    std::erase(texts, nullptr);
    for (std::size_t i = 0; i < texts.size(); ++i) {
      EXPECT_TRUE(inside(onScreen(*texts[i]), panel)) << "text " << i << " stands on the panel";
      // Starting at i + 1 compares each pair once and keeps a text from being compared with
      // itself.
      for (std::size_t j = i + 1; j < texts.size(); ++j) {
        EXPECT_FALSE(onScreen(*texts[i]).intersectsRect(onScreen(*texts[j]))) << "texts " << i << " and " << j;
      }
    }
    for (const auto& button : {dialog.getRefuseButton(), dialog.getAgreeButton()}) {
      const pf::Rect at = onScreen(*button);
      // y grows upwards, so the top edge of a button must not pass the bottom edge of the panel.
      EXPECT_LE(at.origin.y + at.size.height, panel.origin.y) << "the buttons stand under the panel";
      EXPECT_TRUE(inside(at, onScreen(*dialog.getFrameNode()))) << "and inside the frame";
    }
    EXPECT_LT(onScreen(*dialog.getRefuseButton()).origin.x, onScreen(*dialog.getAgreeButton()).origin.x)
        << "refuse on the left";
  }

  std::shared_ptr<RecordingTable> table_ = std::make_shared<RecordingTable>();
};

TEST_F(GameSettingConfirmAlertLayerTest, TheRowsShowTheSettingAndWarnOnlyOfWhatThePlayerLacks) {
  // Hearts needed are rounds times play cost when each pays, and 0 when the host pays. Having
  // exactly enough is enough: 8 x 2 = 16 against 16 hearts gives no warning, while 4 x 4 = 16
  // against 15 does, as does 5999 gold against 6000. The unknown room falls back to stake 50 and
  // 二人麻将 and asks for no gold, so even an empty purse brings no warning.
  const struct {
    const char* what;
    pf::Table values;
    long long gold;
    int hearts;
    const char* base;
    const char* min;  // "(none)" without a known room
    const char* hall;
    const char* rounds;
    const char* pay;
    const char* payTip;
    bool goldWarning, heartWarning;
    long long targetGold, targetHeart;
  } cases[] = {
      {"the host pays and the player holds no hearts", {{"roomId", kRoomId}, {"roundNum", 8}, {"payType", 0}, {"playCost", 2}},
       10000, 0, "底注：200", "开局要求：6000金币", "玩法：大众麻将", "局数：8局", "体力：房主全包", "其他玩家无需消耗体力",
       false, false, 6000, 0},
      {"no pay type: the host pays", {{"roomId", kRoomId}, {"roundNum", 8}, {"playCost", 2}},
       10000, 0, "底注：200", "开局要求：6000金币", "玩法：大众麻将", "局数：8局", "体力：房主全包", "其他玩家无需消耗体力",
       false, false, 6000, 0},
      {"each pays and the hearts suffice", {{"roomId", kRoomId}, {"roundNum", 8}, {"payType", 1}, {"playCost", 2}},
       10000, 16, "底注：200", "开局要求：6000金币", "玩法：大众麻将", "局数：8局", "体力：AA制", "每人需要消耗16体力",
       false, false, 6000, 16},
      {"each pays, one heart short and too little gold", {{"roomId", kRoomId}, {"roundNum", 4}, {"payType", 1}, {"playCost", 4}},
       5999, 15, "底注：200", "开局要求：6000金币", "玩法：大众麻将", "局数：4局", "体力：AA制", "每人需要消耗16体力",
       true, true, 6000, 16},
      {"no round count shows 8 rounds and prices them", {{"roomId", kRoomId}, {"payType", 1}, {"playCost", 1}},
       10000, 100, "底注：200", "开局要求：6000金币", "玩法：大众麻将", "局数：8局", "体力：AA制", "每人需要消耗8体力",
       false, false, 6000, 8},
      {"a room the table does not know", {{"roomId", 9999}, {"roundNum", 2}, {"payType", 1}, {"playCost", 1}},
       0, 100, "底注：50", "(none)", "玩法：二人麻将", "局数：2局", "体力：AA制", "每人需要消耗2体力",
       false, false, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The wallet comes first, so the dialog opens against this case's gold and hearts.
    setWallet(c.gold, 0, c.hearts);
    auto dialog = open(c.values);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(text(dialog->getBaseLabel()), c.base);
    EXPECT_EQ(text(dialog->getMinTipLabel()), c.min);
    EXPECT_EQ(text(dialog->getHallLabel()), c.hall);
    EXPECT_EQ(text(dialog->getRoundLabel()), c.rounds);
    EXPECT_EQ(text(dialog->getPayLabel()), c.pay);
    EXPECT_EQ(text(dialog->getPayTipLabel()), c.payTip);
    // A warning that does not apply must have no label at all; a hidden or empty one would fail
    // here.
    EXPECT_EQ(dialog->getGoldWarningLabel() != nullptr, c.goldWarning);
    EXPECT_EQ(dialog->getHeartWarningLabel() != nullptr, c.heartWarning);
    if (c.goldWarning) {
      EXPECT_EQ(text(dialog->getGoldWarningLabel()), GameSettingConfirmAlertLayer::warningText("金币不足"));
      // The check above compares with warningText() itself and would pass if that lost its icon,
      // so the image name is looked for separately.
      EXPECT_NE(text(dialog->getGoldWarningLabel()).find("icon_red_caution.png"), std::string::npos);
    }
    if (c.heartWarning) {
      EXPECT_EQ(text(dialog->getHeartWarningLabel()), GameSettingConfirmAlertLayer::warningText("体力不足"));
    }
    EXPECT_EQ(dialog->getTargetGold(), c.targetGold);
    EXPECT_EQ(dialog->getTargetHeart(), c.targetHeart);
    expectLaidOut(*dialog);
    if (c.goldWarning && c.heartWarning) testsupport::screenshot("private_game_setting_confirm_short");
    // Matches the first case only: the second label also speaks of the host paying but begins
    // differently, so it does not overwrite the picture.
    if (std::string(c.what).starts_with("the host pays")) testsupport::screenshot("private_game_setting_confirm_host_pays");
    // Nothing in the loop answers the dialog, so it has to be taken off the stack before the next
    // case.
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
}

TEST_F(GameSettingConfirmAlertLayerTest, TheButtonsAnswerTheTableWhichAloneClosesIt) {
  // Each tap on the box flips it, so one tap turns a stored tick into "refuse unticked" and two
  // taps bring back the stored state.
  const struct {
    const char* what;
    bool autoPay;
    int boxTaps;
    bool agree;
    const char* call;
  } cases[] = {
      {"agree as stored", true, 0, true, "agree ticked"},
      {"refuse after unticking", true, 1, false, "refuse unticked"},
      {"the box starts unticked as stored", false, 0, true, "agree unticked"},
      {"two taps leave it as stored", false, 2, false, "refuse unticked"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    table_->calls.clear();
    // Stored before open(), because the box takes its first state from here.
    VKData()[kAutoPay] = c.autoPay;
    auto dialog = open({{"roomId", kRoomId}, {"roundNum", 8}, {"payType", 1}, {"playCost", 1}});
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getConfirmButton()->getConfirm(), c.autoPay);
    for (int i = 0; i < c.boxTaps; ++i) tap(*dialog->getAutoPayButton());
    EXPECT_TRUE(table_->calls.empty()) << "the box sends nothing";
    // The tick lives in the dialog until the answer; the table reads it there, and the stored flag
    // must stay as it was even after an odd number of taps.
    EXPECT_EQ(VKData()[kAutoPay], c.autoPay) << "nor stores its state";
    tap(c.agree ? *dialog->getAgreeButton() : *dialog->getRefuseButton());
    // Comparing the whole list also proves that the tap gave one answer and not two.
    EXPECT_EQ(table_->calls, std::vector<std::string>{c.call});
    EXPECT_TRUE(isOpen(dialog));
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
}

TEST_F(GameSettingConfirmAlertLayerTest, NothingButAnAnswerClosesIt) {
  const struct {
    const char* what;
    std::function<void(GameSettingConfirmAlertLayer&)> act;
  } cases[] = {
      {"the back key", [this](GameSettingConfirmAlertLayer&) { alerts().backKeyOnClicked(); }},
      {"a tap outside", [](GameSettingConfirmAlertLayer&) { testsupport::tapAt(pf::Vec2(5, 5)); }},
      {"agree without a table that answers", [](GameSettingConfirmAlertLayer& dialog) {
         // Without a target the dialog has to stay open, unlike the setup dialog, which hides
         // itself when its controller has no answer for it.
         dialog.setTarget(nullptr);
         tap(*dialog.getAgreeButton());
       }},
      {"refuse without a table that answers", [](GameSettingConfirmAlertLayer& dialog) {
         dialog.setTarget(nullptr);
         tap(*dialog.getRefuseButton());
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Neither a play cost nor a changed wallet matters to these cases, so the values hold just
    // enough to show the dialog.
    auto dialog = open({{"roomId", kRoomId}, {"roundNum", 8}, {"payType", 0}});
    ASSERT_NE(dialog, nullptr);
    step(0.3f);  // past the pop-in
    c.act(*dialog);
    step(0.3f);
    EXPECT_TRUE(isOpen(dialog));
    // This dialog can be found by its id, and the lookup must give the same object, not merely
    // another confirmation.
    EXPECT_EQ(alerts().getAlertLayerWithId(AlertId::kPrivateGameSettingConfirm), dialog);
    // The two cases with a cleared target check that table_ was really detached, the other two
    // that dismissing is not taken for an answer.
    EXPECT_TRUE(table_->calls.empty());
    alerts().popAllAlertLayer(true);
    step(0.2f);
  }
}

}  // namespace
}  // namespace mj
