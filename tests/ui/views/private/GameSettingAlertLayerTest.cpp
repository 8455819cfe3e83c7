/*
 * Drives the room setup dialog with taps and checks the options it offers, the choice it
 * preselects, the tips it rewrites and the result it hands over. A dialog test builds its input
 * with setting(), shows it with open() and reads the dialog's getters, while SetupHost, installed
 * as the alerts' controller, records what arrives. A choice travels from a button's tag to
 * getSelectedValue() and, on confirm, into the result table. Tests that loop over cases see each
 * dialog closed before the next one opens, and reset the parts of the host's record that they
 * compare per case.
 */
#include "ui/views/private/GameSettingAlertLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "services/models/room/RoomManager.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/views/private/ConfirmButtonSprite.h"
#include "ui/views/private/PrivateDialogFixture.h"

namespace mj {
namespace {

using testprivate::PrivateDialogFixture;
using testsupport::tap;
using testsupport::tapAt;
using Group = GameSettingAlertLayer::Group;

// The table controller's side of the setup dialog: it notes each choice sent and closes the
// dialog on its close button, as the controller does.
struct SetupHost : GameSettingConfirmTarget, GameSettingCloseTarget {
  // Kept as a list rather than a last value, so a test can tell one confirm from two and from
  // none.
  std::vector<pf::Table> results;
  int closes = 0;
  // Leaves the dialog open on purpose: the confirm test relies on this to show that sending a
  // choice does not close it.
  void gameSettingClickedConfirm(GameSettingAlertLayer&, const pf::Table& result) override { results.push_back(result); }
  void gameSettingClickedClose(GameSettingAlertLayer& dialog) override {
    ++closes;
    dialog.hide(false);
  }
};

// A target with no answer of the setup dialog.
struct NoAnswers : virtual ViewTarget {};

// Ids run from 1 in the order given, so {4, 8, 16, 24} becomes ids 1 to 4. An empty list gives an
// empty array, which is how a test offers no rounds at all.
pf::Table roundOptions(const std::vector<int>& counts) {
  pf::Table options = pf::Table::array();
  int id = 1;
  for (int count : counts) options.push_back(pf::Table{{"id", id++}, {"num", count}});
  return options;
}

// A room of the private mode.
RoomData privateRoom(int roomId, int hallId, int gameType, long long base, long long min) {
  return RoomData::fromTable(
      {{"roomId", roomId}, {"hallId", hallId}, {"modeType", 4}, {"gameType", gameType}, {"base", base}, {"min", min}});
}

class GameSettingAlertLayerTest : public PrivateDialogFixture {
 protected:
  void SetUp() override {
    PrivateDialogFixture::SetUp();
    // The fixture keeps its own pointer to the host, so the tests can read the record after the
    // dialog has gone. A test that installs another controller leaves this host out of play.
    host_ = std::make_shared<SetupHost>();
    alerts().setController(host_);
  }

  // The cast gives null when no setup dialog was shown, so callers assert on the result before
  // using it.
  GameSettingAlertLayerPtr open(const pf::Table& values) {
    auto dialog = std::dynamic_pointer_cast<GameSettingAlertLayer>(alerts().showGameSettingAlertLayer(values));
    step(0.3f);  // past the pop-in, which holds the taps back
    return dialog;
  }
  // The setting of a room set up once: 8 of the usual round options, host pays.
  static pf::Table setting(pf::Table changes = pf::Table::object()) {
    pf::Table values{{"uid", 78},     {"roomId", 4021}, {"roundNum", 8}, {"payType", 0}, {"playCost", 1},
                     {"autopay", false}, {"roundNumberConfig", roundOptions({4, 8, 16, 24})}};
    // Entries in changes replace the defaults of the same key and leave the others alone:
    // {{"payType", 1}} still opens room 4021 with 8 rounds. A null entry is stored as null and
    // does not remove the key.
    if (changes.is_object())
      for (const auto& item : changes.items()) values[item.key()] = item.value();
    return values;
  }
  // Button tags carry the option values, so the tags in button order are both the offer and its
  // order on the row.
  static std::vector<int> values(const GameSettingAlertLayer& dialog, Group group) {
    std::vector<int> tags;
    for (const auto& button : dialog.getButtons(group)) tags.push_back(button->getTag());
    return tags;
  }
  static std::vector<std::string> names(const GameSettingAlertLayer& dialog, Group group) {
    std::vector<std::string> texts;
    for (const auto& button : dialog.getButtons(group)) texts.push_back(button->getName());
    return texts;
  }
  // Looks an option up by its value, not by its place on the row. Callers dereference the result
  // at once, so the value has to be one the group offers.
  static const VKButtonPtr& button(const GameSettingAlertLayer& dialog, Group group, int value) {
    for (const auto& b : dialog.getButtons(group))
      if (b->getTag() == value) return b;
    // The function returns a reference, so the empty answer has to outlive the call; a local
    // pointer would dangle.
    static const VKButtonPtr none;
    return none;
  }
  static std::string text(const RichLabelPtr& label) { return label ? label->getString().value_or("") : "<none>"; }
  // The selected button of every group is the one disabled, and only it.
  static void expectOneSelectedPerGroup(const GameSettingAlertLayer& dialog) {
    for (Group group : {Group::kAnte, Group::kPlayType, Group::kGameNum, Group::kPayType}) {
      for (const auto& b : dialog.getButtons(group)) {
        // Holds in both directions: the selected button must be disabled and each other one
        // enabled. A group without buttons passes, as there is nothing to compare.
        EXPECT_EQ(b->getEnabled(), b != dialog.getSelectedButton(group)) << "group " << group << " value " << b->getTag();
      }
    }
  }

  std::shared_ptr<SetupHost> host_;
};

TEST_F(GameSettingAlertLayerTest, TheRowsOfferTheHallsStakesTheVariantsTheRoundOptionsAndThePayers) {
  auto dialog = open(setting());
  ASSERT_NE(dialog, nullptr);
  // Lookup by id cannot reach this dialog, so the tests hold on to the pointer that open()
  // returns.
  EXPECT_EQ(dialog->getId(), std::nullopt) << "it cannot be found by an id";
  EXPECT_EQ(dialog->getFrameNode()->getTitleLabel()->getString(), "牌局设定");
  EXPECT_NE(dialog->getFrameNode()->getCloseNode(), nullptr);
  EXPECT_EQ(values(*dialog, Group::kAnte), (std::vector<int>{1000, 2000, 4000, 8000, 15000}));
  EXPECT_EQ(dialog->getButtons(Group::kAnte).front()->getTitleForState(kNormalButtonState), "1000");
  EXPECT_EQ(values(*dialog, Group::kPlayType), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(names(*dialog, Group::kPlayType), (std::vector<std::string>{"大众麻将", "血流成河", "疯狂血战"}));
  // A larger y is higher on the screen, so the second variant has to lie above the third.
  EXPECT_GT(dialog->getButtons(Group::kPlayType)[1]->getPositionY(), dialog->getButtons(Group::kPlayType)[2]->getPositionY())
      << "the third variant stands on a second line";
  EXPECT_EQ(values(*dialog, Group::kGameNum), (std::vector<int>{4, 8, 16, 24}));
  EXPECT_EQ(names(*dialog, Group::kGameNum), (std::vector<std::string>{"4局", "8局", "16局", "24局"}));
  EXPECT_EQ(values(*dialog, Group::kPayType), (std::vector<int>{0, 1}));
  EXPECT_EQ(names(*dialog, Group::kPayType), (std::vector<std::string>{"房主全包", "AA制"}));
  ASSERT_NE(dialog->getConfirmButton(), nullptr);
  EXPECT_EQ(dialog->getConfirmButton()->getTitleForState(kNormalButtonState), "确  定");
  expectOneSelectedPerGroup(*dialog);
  // The gold needed belongs to the room and is no fixed multiple of the stake: stake 1000 asks for
  // 2000 here, while stake 8000 asks for 60000 in the tap test.
  EXPECT_EQ(text(dialog->getAnteTipLabel()), "开局要求：2000金币");
  // 8 rounds at a play cost of 1 for four seats make 32 hearts, all on the host because payType is
  // 0.
  EXPECT_EQ(text(dialog->getHeartTipLabel()), "开局消耗32点体力");
  testsupport::screenshot("private_game_setting");
}

TEST_F(GameSettingAlertLayerTest, TheRoomsSettingPreselectsOneOptionOfEachGroup) {
  // The heart tip is rounds times play cost, times four when the host pays. So 16 rounds give 16 x
  // 1 x 4 = 64, the first count gives 4 x 1 x 4 = 16, and a play cost of 2 with each paying gives
  // 8 x 2 = 16. Room 4043 moves two groups at once, the stake to 4000 and the variant to 4, since
  // both are read from the room.
  const struct {
    const char* what;
    pf::Table changes;
    std::vector<int> stakes;
    int ante, playType, gameNum, payType;
    const char* heartTip;
  } cases[] = {
      {"the room set up before", {}, {1000, 2000, 4000, 8000, 15000}, 1000, 2, 8, 0, "开局消耗32点体力"},
      {"room 0 stands for room 4021", {{"roomId", 0}}, {1000, 2000, 4000, 8000, 15000}, 1000, 2, 8, 0, "开局消耗32点体力"},
      {"no room stands for room 4021", {{"roomId", nullptr}}, {1000, 2000, 4000, 8000, 15000}, 1000, 2, 8, 0,
       "开局消耗32点体力"},
      {"an unknown room stands for room 4021", {{"roomId", 9999}}, {1000, 2000, 4000, 8000, 15000}, 1000, 2, 8, 0,
       "开局消耗32点体力"},
      {"a room of the third variant", {{"roomId", 4043}}, {1000, 2000, 4000, 8000, 15000}, 4000, 4, 8, 0, "开局消耗32点体力"},
      {"16 rounds of 4, 8, 16, 24", {{"roundNum", 16}}, {1000, 2000, 4000, 8000, 15000}, 1000, 2, 16, 0, "开局消耗64点体力"},
      {"a room never set up takes the first count", {{"roundNum", 0}}, {1000, 2000, 4000, 8000, 15000}, 1000, 2, 4, 0,
       "开局消耗16点体力"},
      {"no payer: each pays his own", {{"payType", nullptr}}, {1000, 2000, 4000, 8000, 15000}, 1000, 2, 8, 1,
       "开局每人消耗8点体力"},
      {"a payer of another value: each pays his own", {{"payType", 7}}, {1000, 2000, 4000, 8000, 15000}, 1000, 2, 8, 1,
       "开局每人消耗8点体力"},
      {"no play cost counts one", {{"playCost", nullptr}, {"payType", 1}}, {1000, 2000, 4000, 8000, 15000}, 1000, 2, 8, 1,
       "开局每人消耗8点体力"},
      {"a play cost of 2", {{"playCost", 2}, {"payType", 1}}, {1000, 2000, 4000, 8000, 15000}, 1000, 2, 8, 1,
       "开局每人消耗16点体力"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    pf::Table values = setting();
    if (c.changes.is_object()) {
      for (const auto& item : c.changes.items()) {
        // In this table null means that the key is missing. It is erased here because setting()
        // would keep it as a null value, which is a different input.
        if (item.value().is_null()) values.erase(item.key());
        else values[item.key()] = item.value();
      }
    }
    auto dialog = open(values);
    ASSERT_NE(dialog, nullptr);
    // The local table named values hides the helper of the same name, so the call has to be
    // qualified.
    EXPECT_EQ(GameSettingAlertLayerTest::values(*dialog, Group::kAnte), c.stakes);
    EXPECT_EQ(dialog->getSelectedValue(Group::kAnte), c.ante);
    EXPECT_EQ(dialog->getSelectedValue(Group::kPlayType), c.playType);
    EXPECT_EQ(dialog->getSelectedValue(Group::kGameNum), c.gameNum);
    EXPECT_EQ(dialog->getSelectedValue(Group::kPayType), c.payType);
    EXPECT_EQ(text(dialog->getHeartTipLabel()), c.heartTip);
    expectOneSelectedPerGroup(*dialog);
    // Closes this case's dialog and lets a moment pass, so that the next one does not open on top
    // of it.
    dialog->hide(false);
    step(0.1f);
  }
}

TEST_F(GameSettingAlertLayerTest, TapsMoveTheSelectionWithinItsGroupAndRewriteTheTips) {
  auto dialog = open(setting({{"payType", 1}}));
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(text(dialog->getHeartTipLabel()), "开局每人消耗8点体力");

  // Going from each pays to host pays changes the tip from 8 to 8 x 1 x 4 = 32, and tapping back
  // restores it, so the tip follows the current choice and not the opening one.
  tap(*button(*dialog, Group::kPayType, 0));
  EXPECT_EQ(dialog->getSelectedValue(Group::kPayType), 0);
  EXPECT_EQ(text(dialog->getHeartTipLabel()), "开局消耗32点体力") << "the host pays the four seats' hearts";
  tap(*button(*dialog, Group::kPayType, 1));
  EXPECT_EQ(text(dialog->getHeartTipLabel()), "开局每人消耗8点体力");

  // Each player still pays his own, so 24 rounds at a cost of 1 make 24.
  tap(*button(*dialog, Group::kGameNum, 24));
  EXPECT_EQ(dialog->getSelectedValue(Group::kGameNum), 24);
  EXPECT_EQ(text(dialog->getHeartTipLabel()), "开局每人消耗24点体力");

  tap(*button(*dialog, Group::kAnte, 8000));
  EXPECT_EQ(dialog->getSelectedValue(Group::kAnte), 8000);
  EXPECT_EQ(text(dialog->getAnteTipLabel()), "开局要求：60000金币");

  // Changing the variant must leave the stake alone; the gold tip checked at the end of the test
  // still reads 60000.
  tap(*button(*dialog, Group::kPlayType, 4));
  EXPECT_EQ(dialog->getSelectedValue(Group::kPlayType), 4);
  expectOneSelectedPerGroup(*dialog);

  // The selected option of each group ignores a tap: the selection and the tips stay.
  for (Group group : {Group::kAnte, Group::kPlayType, Group::kGameNum, Group::kPayType}) {
    SCOPED_TRACE(group);
    // Read before the tap, so the check compares with whatever this group holds by now and not
    // with its opening value.
    const std::optional<int> before = dialog->getSelectedValue(group);
    tap(*dialog->getSelectedButton(group));
    EXPECT_EQ(dialog->getSelectedValue(group), before);
  }
  EXPECT_EQ(text(dialog->getHeartTipLabel()), "开局每人消耗24点体力");
  EXPECT_EQ(text(dialog->getAnteTipLabel()), "开局要求：60000金币");
  expectOneSelectedPerGroup(*dialog);
  EXPECT_TRUE(host_->results.empty()) << "choosing sends nothing";
}

TEST_F(GameSettingAlertLayerTest, ConfirmHandsTheChoiceWithTheRoomOfStakeAndVariantAndAlwaysAutopay) {
  auto dialog = open(setting({{"autopay", false}}));
  ASSERT_NE(dialog, nullptr);
  tap(*button(*dialog, Group::kAnte, 2000));
  tap(*button(*dialog, Group::kPlayType, 3));
  tap(*button(*dialog, Group::kGameNum, 16));
  tap(*button(*dialog, Group::kPayType, 1));
  tap(*dialog->getConfirmButton());
  ASSERT_EQ(host_->results.size(), 1u);
  // The room is looked up from stake 2000 and variant 3, which gives 4032; the room 4021 that the
  // dialog was opened with is not carried over. Autopay goes out as true although the setting said
  // false.
  EXPECT_EQ(host_->results[0], (pf::Table{{"deposite", 2000}, {"playType", 3}, {"gameNum", 16},
                                          {"payType", 1},      {"autopay", true}, {"roomId", 4032}}));
  EXPECT_TRUE(isOpen(dialog)) << "the controller closes it once its checks pass";
}

// Without a round count, or without a room of the chosen variant for the stake, there is nothing
// to send: the dialog stays for another choice.
TEST_F(GameSettingAlertLayerTest, AnIncompleteChoiceSendsNothingAndTheDialogStays) {
  // Replaces the room list with an uneven one: variant 2 has stakes 1000 and 5000, variant 3 only
  // 1000. Stake 5000 with variant 3 therefore names no room, though each can be chosen by itself.
  gMgr().getRoomManager()->setRoomList({{402, {privateRoom(4021, 402, 2, 1000, 2000), privateRoom(4022, 402, 2, 5000, 9000)}},
                                        {403, {privateRoom(4031, 403, 3, 1000, 2000)}}});
  const struct {
    const char* what;
    pf::Table values;
    std::function<void(GameSettingAlertLayer&)> choose;
  } cases[] = {
      {"no round options", setting({{"roundNumberConfig", pf::Table::array()}}), [](GameSettingAlertLayer&) {}},
      {"a stake the variant lacks", setting(),
       [](GameSettingAlertLayer& d) {
         tap(*button(d, Group::kAnte, 5000));
         tap(*button(d, Group::kPlayType, 3));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_->results.clear();
    auto dialog = open(c.values);
    ASSERT_NE(dialog, nullptr);
    c.choose(*dialog);
    // The missing result is checked before the confirm tap, so a failure shows whether the choice
    // itself or the sending went wrong.
    EXPECT_EQ(dialog->getResult(), std::nullopt);
    tap(*dialog->getConfirmButton());
    EXPECT_TRUE(host_->results.empty());
    EXPECT_TRUE(isOpen(dialog));
    dialog->hide(false);
    step(0.1f);
  }
}

TEST_F(GameSettingAlertLayerTest, OnlyTheCloseButtonOrTheControllerClosesIt) {
  // closes says whether the dialog has gone, closeCalls how often the controller was told. The
  // back key is reported as handled even though the dialog stays, so the key goes no further.
  const struct {
    const char* what;
    std::function<void(GameSettingAlertLayer&)> act;
    bool closes;
    int closeCalls;
  } cases[] = {
      {"back key", [this](GameSettingAlertLayer&) { EXPECT_TRUE(alerts().backKeyOnClicked()) << "the stack keeps it"; },
       false, 0},
      {"outside", [](GameSettingAlertLayer&) { tapAt(pf::Vec2(5, 5)); }, false, 0},
      {"close button", [](GameSettingAlertLayer& d) { tap(*d.getFrameNode()->getCloseNode()); }, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The count is compared per case, so it starts from zero each time.
    host_->closes = 0;
    auto dialog = open(setting());
    ASSERT_NE(dialog, nullptr);
    c.act(*dialog);
    EXPECT_EQ(isOpen(dialog), !c.closes);
    EXPECT_EQ(host_->closes, c.closeCalls);
    EXPECT_TRUE(host_->results.empty());
    // After the close button the host has already hidden the dialog; only one that is still open
    // needs hiding here.
    if (isOpen(dialog)) dialog->hide(false);
    step(0.1f);
  }
}

TEST_F(GameSettingAlertLayerTest, WithoutTheControllersAnswersItClosesItself) {
  // The new controller implements neither of the dialog's answer interfaces. With nobody to take
  // the answer, confirm and close both have to hide the dialog, or the player could not leave it.
  alerts().setController(std::make_shared<NoAnswers>());
  const struct {
    const char* what;
    std::function<void(GameSettingAlertLayer&)> act;
  } cases[] = {
      {"confirm", [](GameSettingAlertLayer& d) { tap(*d.getConfirmButton()); }},
      {"close", [](GameSettingAlertLayer& d) { tap(*d.getFrameNode()->getCloseNode()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = open(setting());
    ASSERT_NE(dialog, nullptr);
    c.act(*dialog);
    EXPECT_FALSE(isOpen(dialog));
    step(0.2f);
  }
}

TEST_F(GameSettingAlertLayerTest, TheTickBoxShowsItsTickOnlyWhenTickedAndTakesTheBoxsSize) {
  auto box = ConfirmButtonSprite::create();
  ASSERT_NE(box->getNikeSprite(), nullptr);
  EXPECT_FALSE(box->getConfirm());
  EXPECT_FALSE(box->getNikeSprite()->isVisible());
  EXPECT_GT(box->getContentSize().width, 0);
  // Starting from unticked, the sequence covers ticking, ticking again, unticking, unticking again
  // and a second tick, so setting a value twice must not flip it.
  for (bool value : {true, true, false, false, true}) {
    box->setConfirm(value);
    EXPECT_EQ(box->getConfirm(), value);
    EXPECT_EQ(box->getNikeSprite()->isVisible(), value);
  }
}

}  // namespace
}  // namespace mj
