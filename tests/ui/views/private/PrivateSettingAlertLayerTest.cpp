// The room settings dialog with its three pages and the private rooms' rules dialog, opened from
// the private dialog root with a recording table as their target; real taps on the drawn screen.
#include "ui/views/private/PrivateSettingAlertLayer.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "services/configs/AlertIdConfig.h"
#include "services/models/room/RoomManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "table/games/gamePrivate/PrivateManager.h"
#include "ui/views/private/GameRuleTabMenuNode.h"
#include "ui/views/private/PrivateDialogFixture.h"
#include "ui/views/private/PrivateGameInfoLayer.h"
#include "ui/views/private/PrivateGameProcessLayer.h"
#include "ui/views/private/PrivateGameRuleAlertLayer.h"
#include "ui/views/private/PrivateVerifyLayer.h"

namespace mj {
namespace {

using testprivate::PrivateDialogFixture;
using testsupport::tap;
using testsupport::tapAt;

// The two ids only have to differ: beHost makes the player host by giving the manager his own uid,
// and a guest by giving it the other one.
constexpr int kOwnUid = 8801;
constexpr int kOtherHost = 300;

// The table's side of the settings dialog: it notes the save offers and the requests to end the
// series.
struct SettingsHost : PrivateSettingAlertTarget {
  int saveOffers = 0;
  int finishRequests = 0;
  void settingAlertLayerSaveData() override { ++saveOffers; }
  void gameProcessFinishTurnOnClicked(AlertLayerBase&) override { ++finishRequests; }
};

// The hall id is the room id without its last digit, so 4021 lands in hall 402. The keys of the
// list given to the room manager must agree with this.
RoomData privateRoom(int roomId, int gameType, long long base, long long min) {
  return RoomData::fromTable(
      {{"roomId", roomId}, {"hallId", roomId / 10}, {"modeType", 4}, {"gameType", gameType}, {"base", base}, {"min", min}});
}

// A missing label and a label without a string both read as empty, so a comparison fails with a
// message instead of crashing the run.
std::string text(const RichLabelPtr& label) { return label ? label->getString().value_or("") : ""; }

// Opens the settings dialog as the table does and offers short ways to its tabs, pages and title.
// The tests edit through taps and then compare three places: the page, the dialog's own getters,
// and the counters of host_.
class PrivateSettingAlertLayerTest : public PrivateDialogFixture {
 protected:
  void SetUp() override {
    PrivateDialogFixture::SetUp();
    // The host is made anew for each test, so its counters start at zero, and it is set as the
    // controller before any dialog opens, since the dialogs report to it. The fixture keeps its
    // own pointer to read the counters.
    host_ = std::make_shared<SettingsHost>();
    alerts().setController(host_);
    VKData()[kUid] = kOwnUid;
    // Room 4021 is the one shown when a setting names no room, and 4091 has a game type outside
    // the known names. Room 7777 is left out because a test needs a room that the list does not
    // know.
    gMgr().getRoomManager()->setRoomList({{402, {privateRoom(4021, 2, 1000, 20000)}},
                                          {403, {privateRoom(4031, 3, 5000, 90000)}},
                                          {405, {privateRoom(4051, 5, 2000, 40000)}},
                                          {409, {privateRoom(4091, 9, 100, 300)}}});
  }
  void TearDown() override {
    // The uid lives in shared data and would otherwise still be there for the next test.
    VKData().erase(kUid);
    PrivateDialogFixture::TearDown();
  }
  // Frames of the virtual clock: the pop-in, and the tab cells that come one per frame.
  static void settle(float seconds) {
    // Time passes in steps of a thirtieth of a second, rounded up to whole frames: settle(0.05f)
    // runs two. Many small steps are needed because the tab cells are built one per frame, however
    // long a frame lasts.
    for (float t = 0; t < seconds; t += kFrame) step(kFrame);
  }
  static constexpr float kFrame = 1.0f / 30;
  // The room's host as the manager knows him: the player himself or another.
  static void beHost(bool host) { gMgr().getPrivateManager()->setHostId(host ? kOwnUid : kOtherHost); }
  static pf::Table setting(pf::Table changes = pf::Table::object()) {
    // Unless a test says otherwise: eight rounds, each player paying for himself, no automatic
    // purchase, both permissions at 0, and room 4021. A change replaces only its own key, so
    // setting({{"roomId", 0}}) still has eight rounds.
    pf::Table values{{"applyFriendAuth", 0}, {"enterRoomAuth", 0}, {"roundNum", 8},
                     {"payType", 1},         {"autopay", false},   {"roomId", 4021}};
    for (const auto& item : changes.items()) values[item.key()] = item.value();
    return values;
  }
  // The dialog as the table opens it, past its pop-in and with its tab cells built.
  PrivateSettingAlertLayerPtr open(bool host, const pf::Table& settingData = setting(), int playCost = 1) {
    // Who is host is told twice, through the manager's host id and through the isHost argument,
    // and both must agree. The manager is set first so that the dialog finds the right host while
    // it is being built.
    beHost(host);
    auto dialog = std::dynamic_pointer_cast<PrivateSettingAlertLayer>(
        alerts().showSettingAlertLayer({{"isHost", host}, {"settingData", settingData}, {"playCost", playCost}}));
    // An EXPECT is used because the fatal ASSERT macros of GoogleTest return without a value and
    // so do not compile in a function that returns the dialog.
    EXPECT_NE(dialog, nullptr);
    settle(0.4f);
    return dialog;
  }
  static PrivateSettingTabCell* cellOf(const PrivateSettingAlertLayer& dialog, int tabId) {
    // Gives null for a tab that is not on the menu, such as tab 3 for a plain player, and for one
    // whose cell has not been built yet, so it is of use only after the menu has settled. The menu
    // keeps owning the cell.
    for (const auto& cell : dialog.getTabMenuNode()->getCellList())
      if (cell->getData() && cell->getData()->id == tabId) return cell.get();
    return nullptr;
  }
  // The ASSERT in here leaves only this helper, not the test that called it. A test that must stop
  // as well wraps the call in ASSERT_NO_FATAL_FAILURE.
  void tapTab(const PrivateSettingAlertLayer& dialog, int tabId) {
    PrivateSettingTabCell* cell = cellOf(dialog, tabId);
    ASSERT_NE(cell, nullptr) << tabId;
    tap(*cell);
    settle(0.05f);
  }
  // Null means either that the tab has never been shown, as pages are made on first show, or that
  // its page is of another type. The dialog owns the page, so the pointer must not be used once
  // the dialog is gone.
  template <class Page>
  static Page* page(const PrivateSettingAlertLayer& dialog, int tabId) {
    const auto& pages = dialog.getTabContentLayerDict();
    const auto found = pages.find(tabId);
    return found == pages.end() ? nullptr : dynamic_cast<Page*>(found->second.get());
  }
  static std::string title(const PrivateSettingAlertLayer& dialog) { return dialog.getFrameNode()->getTitleLabel()->getString(); }

  std::shared_ptr<SettingsHost> host_;
};

TEST_F(PrivateSettingAlertLayerTest, ThePlayerSeesTheGameInformationTabAndTheHostAllThree) {
  const struct {
    bool host;
    std::vector<std::string> tabs;
  } cases[] = {{false, {"牌局信息"}}, {true, {"牌局信息", "牌局操作", "验证方式"}}};
  // Both cases start on tab 1 with a single page, even for the host with three tabs. The cell list
  // can be read straight away because open() has already run enough frames to build every cell.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.host ? "host" : "player");
    auto dialog = open(c.host);
    EXPECT_EQ(dialog->getId(), AlertId::kPrivateSetting);
    std::vector<std::string> shown;
    for (const auto& cell : dialog->getTabMenuNode()->getCellList()) shown.push_back(cell->getNormalLabel()->getString());
    EXPECT_EQ(shown, c.tabs);
    EXPECT_EQ(dialog->getSelectedTabId(), 1);
    EXPECT_TRUE(cellOf(*dialog, 1)->getSelected());
    EXPECT_EQ(title(*dialog), "牌局信息") << "the title follows the tab shown";
    ASSERT_NE(page<PrivateGameInfoLayer>(*dialog, 1), nullptr);
    EXPECT_EQ(dialog->getTabContentLayerDict().size(), 1u) << "pages are made when first shown";
    dialog->hide(false);
    settle(0.1f);
  }
}

TEST_F(PrivateSettingAlertLayerTest, SwitchingTabsKeepsEachPageWithItsEdits) {
  auto dialog = open(true);
  // This pointer is kept through the tab switches and compared later: if the dialog built a new
  // page on return, the address and the ticked box would both give it away.
  auto* info = page<PrivateGameInfoLayer>(*dialog, 1);
  ASSERT_NE(info, nullptr);
  tap(*info->getAutoPayButton());
  ASSERT_NO_FATAL_FAILURE(tapTab(*dialog, 3));
  auto* verify = page<PrivateVerifyLayer>(*dialog, 3);
  ASSERT_NE(verify, nullptr);
  EXPECT_FALSE(info->isVisible());
  EXPECT_EQ(title(*dialog), "验证方式");
  tap(*verify->getOptions().front());  // "不允许任何人进入"
  ASSERT_NO_FATAL_FAILURE(tapTab(*dialog, 1));
  EXPECT_EQ(page<PrivateGameInfoLayer>(*dialog, 1), info) << "the same page comes back";
  EXPECT_TRUE(info->isVisible());
  EXPECT_FALSE(verify->isVisible());
  EXPECT_TRUE(info->getAutoPay()) << "with its edit";
  ASSERT_NO_FATAL_FAILURE(tapTab(*dialog, 3));
  EXPECT_EQ(page<PrivateVerifyLayer>(*dialog, 3), verify);
  EXPECT_EQ(verify->getApplyFriendAuth(), PrivateVerifyLayer::kNobody);
  // The game information page is hidden at this point, yet the dialog still answers with its edit,
  // so a save covers all pages and not just the one on show.
  EXPECT_TRUE(dialog->getAutoPay());
  EXPECT_EQ(dialog->getApplyFriendAuth(), PrivateVerifyLayer::kNobody);

  // Tapping the tab on show changes nothing.
  const auto pagesBefore = dialog->getTabContentLayerDict().size();
  // Two pages exist here, for tabs 1 and 3, as tab 2 was never opened. The repeated tap must
  // neither add one nor hide the page on show.
  ASSERT_NO_FATAL_FAILURE(tapTab(*dialog, 3));
  EXPECT_EQ(dialog->getSelectedTabId(), 3);
  EXPECT_TRUE(verify->isVisible());
  EXPECT_EQ(dialog->getTabContentLayerDict().size(), pagesBefore);
  EXPECT_EQ(dialog->getTabMenuNode()->getSelectedTabCell().get(), cellOf(*dialog, 3));
  EXPECT_EQ(cellOf(*dialog, 3)->getLocalZOrder(), PrivateSettingTabMenuNode::kSelectedZ);
  EXPECT_EQ(cellOf(*dialog, 1)->getLocalZOrder(), PrivateSettingTabMenuNode::kRestingZ);
}

// Every way out of the dialog goes through its close: at once without changes, the save offer
// (the dialog staying) with them.
TEST_F(PrivateSettingAlertLayerTest, ClosingWithChangesOffersTheSaveAndOtherwiseClosesAtOnce) {
  using Edit = std::function<void(PrivateSettingAlertLayer&)>;
  using Leave = std::function<void(PrivateSettingAlertLayer&)>;
  const Edit none = [](PrivateSettingAlertLayer&) {};
  const Edit autoBuy = [](PrivateSettingAlertLayer& d) { tap(*page<PrivateGameInfoLayer>(d, 1)->getAutoPayButton()); };
  // The second tap puts the box back to the value the dialog opened with. Closing must then offer
  // nothing, which holds only if the dialog compares values and does not merely note that
  // something was touched.
  const Edit autoBuyTwice = [&](PrivateSettingAlertLayer& d) {
    autoBuy(d);
    autoBuy(d);
  };
  const Edit seat = [](PrivateSettingAlertLayer& d) { tap(*page<PrivateGameInfoLayer>(d, 1)->getAutoSeatButton()); };
  // Here a real change is pending, but with saving switched off the dialog has to close without an
  // offer.
  const Edit saveOff = [&](PrivateSettingAlertLayer& d) {
    autoBuy(d);
    d.setEnabledSave(false);
  };
  const Leave closeButton = [](PrivateSettingAlertLayer& d) { tap(*d.getFrameNode()->getCloseNode()); };
  // The back key as the screen's controller hands it to its dialog stack.
  const Leave back = [&](PrivateSettingAlertLayer&) { alerts().backKeyOnClicked(); };
  // This point lies in the lower left corner of the screen, clear of the dialog's frame.
  const Leave outside = [](PrivateSettingAlertLayer&) { tapAt(pf::Vec2(4, 4)); };
  // The last column decides both outcomes: an offer means exactly one call to the host and a
  // dialog still open, no offer means no call and a closed dialog.
  const struct {
    const char* what;
    bool host;
    Edit edit;
    Leave leave;
    bool offers;
  } cases[] = {
      {"untouched, close button", false, none, closeButton, false},
      {"untouched, back key", true, none, back, false},
      {"untouched, outside", true, none, outside, false},
      {"auto-buy ticked, close button", false, autoBuy, closeButton, true},
      {"auto-buy ticked, back key", false, autoBuy, back, true},
      {"auto-buy ticked, outside", true, autoBuy, outside, true},
      {"auto-buy ticked and unticked", true, autoBuyTwice, closeButton, false},
      {"the host's seat rule", true, seat, closeButton, true},
      {"the save switched off", false, saveOff, closeButton, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_->saveOffers = 0;
    auto dialog = open(c.host);
    c.edit(*dialog);
    c.leave(*dialog);
    // Two frames are too short for a closing animation, so a dialog that has already lost its
    // parent afterwards was removed without one.
    settle(0.05f);
    EXPECT_EQ(host_->saveOffers, c.offers ? 1 : 0);
    EXPECT_EQ(isOpen(dialog), c.offers);
    if (!c.offers) {
      EXPECT_EQ(dialog->getParent(), nullptr) << "gone at once, without the closing animation";
    }
    if (c.offers) {
      // The edit is still pending, so a plain close would only make the offer again and leave this
      // dialog under the next case. Switching the save off first lets it go.
      dialog->setEnabledSave(false);
      dialog->close();
      settle(0.3f);
      EXPECT_FALSE(isOpen(dialog)) << "with the save off the next close closes";
    }
  }
}

// The private frame holds its dialog's content: a tap on it away from its controls is no tap
// outside, for the settings (untouched or edited) and for the rules.
TEST_F(PrivateSettingAlertLayerTest, ATapOnThePrivateFrameAwayFromItsControlsKeepsTheDialog) {
  using Open = std::function<std::pair<AlertLayerBasePtr, const PrivateFrameNode*>()>;
  // Gives back a function so that the dialog opens when its case runs; opened while the table is
  // being built, all three would be up together. The flag is captured by value because the
  // parameter is gone by the time the function is called.
  const auto settings = [this](bool edited) -> Open {
    return [this, edited] {
      auto dialog = open(true);
      if (edited) tap(*page<PrivateGameInfoLayer>(*dialog, 1)->getAutoPayButton());
      return std::make_pair(AlertLayerBasePtr(dialog), static_cast<const PrivateFrameNode*>(dialog->getFrameNode().get()));
    };
  };
  const Open rules = [this] {
    auto dialog = std::dynamic_pointer_cast<PrivateGameRuleAlertLayer>(alerts().showGameRuleAlertLayer());
    settle(0.4f);
    return std::make_pair(AlertLayerBasePtr(dialog), static_cast<const PrivateFrameNode*>(dialog->getFrameNode().get()));
  };
  const struct {
    const char* what;
    Open open;
  } cases[] = {{"settings, untouched", settings(false)}, {"settings, edited", settings(true)}, {"rules", rules}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_->saveOffers = 0;
    // The pair holds the dialog by shared pointer, which keeps the plain frame pointer beside it
    // valid for the whole case.
    const auto [dialog, frame] = c.open();
    ASSERT_NE(frame, nullptr);
    const pf::Size size = frame->getContentSize();
    // The frame's border at its lower corners and its left side.
    for (const pf::Vec2& inside : {pf::Vec2(8, 8), pf::Vec2(size.width - 8, 8), pf::Vec2(8, size.height / 2)}) {
      // The points are in the frame's own coordinates, so they stay on its border wherever the
      // frame stands on the screen.
      tapAt(*frame, inside);
      settle(0.05f);
    }
    EXPECT_TRUE(isOpen(dialog));
    // For the edited dialog, being open proves little, since a tap outside would leave it open too
    // and make the save offer. Only the missing offer shows that the tap counted as inside.
    EXPECT_EQ(host_->saveOffers, 0);
    // The rules dialog fails this cast and needs no such step; the edited settings dialog would
    // otherwise answer the close with its offer.
    if (auto open = std::dynamic_pointer_cast<PrivateSettingAlertLayer>(dialog)) open->setEnabledSave(false);
    dialog->close();
    settle(0.3f);
  }
}

// What the save sends: the new record always, the permission only as the host changed it.
TEST_F(PrivateSettingAlertLayerTest, TheNewRecordAndWhetherAPermissionChanged) {
  using Edit = std::function<void(PrivateSettingAlertLayer&)>;
  // An edit of any one value makes the record carry all three, the untouched ones as they were
  // opened. The permission counts as changed only when one of the two permission values moved: a
  // player who opens with both at 1 and ticks auto-buy sends them back as 1 and 1, with no
  // permission change.
  const struct {
    const char* what;
    bool host;
    pf::Table opened;
    Edit edit;
    pf::Table newData;
    bool permissionChanged;
  } cases[] = {
      {"a player's auto-buy", false, setting({{"applyFriendAuth", 1}, {"enterRoomAuth", 1}}),
       [](PrivateSettingAlertLayer& d) { tap(*page<PrivateGameInfoLayer>(d, 1)->getAutoPayButton()); },
       {{"enterRoomAuth", 1}, {"autopay", true}, {"applyFriendAuth", 1}}, false},
      {"the host's auto-buy", true, setting(),
       [](PrivateSettingAlertLayer& d) { tap(*page<PrivateGameInfoLayer>(d, 1)->getAutoPayButton()); },
       {{"enterRoomAuth", 0}, {"autopay", true}, {"applyFriendAuth", 0}}, false},
      {"the host's seat rule", true, setting(),
       [](PrivateSettingAlertLayer& d) { tap(*page<PrivateGameInfoLayer>(d, 1)->getAutoSeatButton()); },
       {{"enterRoomAuth", 1}, {"autopay", false}, {"applyFriendAuth", 0}}, true},
      {"the host's strangers' rule", true, setting(),
       [&](PrivateSettingAlertLayer& d) {
         // The first option lets nobody in and stores 1. The dialog opened with 0, where the other
         // option is preselected, so this tap is a true change.
         tapTab(d, 3);
         tap(*page<PrivateVerifyLayer>(d, 3)->getOptions().front());
       },
       {{"enterRoomAuth", 0}, {"autopay", false}, {"applyFriendAuth", 1}}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = open(c.host, c.opened);
    EXPECT_FALSE(dialog->isInfoChanged());
    // Checked before the edit, so the full record seen later can only come from the edit itself.
    EXPECT_EQ(dialog->getNewData(), pf::Table::object()) << "nothing stored while nothing changed";
    c.edit(*dialog);
    EXPECT_TRUE(dialog->isInfoChanged());
    EXPECT_EQ(dialog->getNewData(), c.newData);
    EXPECT_EQ(dialog->isPermissionChanged(), c.permissionChanged);
    dialog->hide(false);
    settle(0.1f);
  }
}

TEST_F(PrivateSettingAlertLayerTest, TheGameInformationShowsTheSeriesSettingAndItsHearts) {
  // The hearts are rounds times cost when each player pays, and four times that when the host pays
  // (payType 0): 8 rounds at cost 2 make 16, or 64 for the host. A room that is not in the list
  // shows dashes for its amounts, but its hearts are still worked out from the setting, 8 times 1.
  const struct {
    const char* what;
    pf::Table settingData;
    int playCost;
    const char *base, *min, *playType, *rounds, *hearts;
  } cases[] = {
      {"no room: room 4021", setting({{"roomId", 0}}), 1, "底注：1000", "开局要求：20000金币", "玩法：大众麻将", "局数：8局",
       "开8局：消耗8个体力"},
      {"each pays, cost 2", setting({{"roomId", 4031}}), 2, "底注：5000", "开局要求：90000金币", "玩法：血流成河",
       "局数：8局", "开8局：消耗16个体力"},
      {"the host pays for four", setting({{"roomId", 4051}, {"payType", 0}}), 2, "底注：2000", "开局要求：40000金币",
       "玩法：贵阳捉鸡", "局数：8局", "开8局：消耗64个体力"},
      {"a game type outside the names", setting({{"roomId", 4091}, {"roundNum", 4}}), 1, "底注：100", "开局要求：300金币",
       "玩法：未知", "局数：4局", "开4局：消耗4个体力"},
      {"a room the table does not know", setting({{"roomId", 7777}}), 1, "底注：--", "开局要求：--金币", "玩法：未知",
       "局数：8局", "开8局：消耗8个体力"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto dialog = open(false, c.settingData, c.playCost);
    auto* info = page<PrivateGameInfoLayer>(*dialog, 1);
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(text(info->getBaseLabel()), c.base);
    EXPECT_EQ(text(info->getMinLabel()), c.min);
    EXPECT_EQ(text(info->getPlayTypeLabel()), c.playType);
    EXPECT_EQ(text(info->getRoundLabel()), c.rounds);
    EXPECT_EQ(text(info->getHeartLabel()), c.hearts);
    dialog->hide(false);
    settle(0.1f);
  }
  // The named types run from 2 to 6; 1 and 7 on either side must fall back to the unknown name.
  for (const auto& [type, name] : {std::pair{2, "大众麻将"}, {3, "血流成河"}, {4, "疯狂血战"}, {5, "贵阳捉鸡"}, {6, "血战到底"},
                                   {1, "未知"}, {7, "未知"}}) {
    EXPECT_EQ(PrivateGameInfoLayer::gameTypeName(type), name) << type;
  }
}

TEST_F(PrivateSettingAlertLayerTest, OnlyTheHostFlipsTheSeatBoxAndEveryoneTheAutoBuyBox) {
  for (bool host : {false, true}) {
    SCOPED_TRACE(host ? "host" : "player");
    // The box is the reverse of the value: enterRoomAuth 0 shows it ticked. The host's tap clears
    // it and gives 1, while the player's tap leaves the tick and the 0. Auto-buy starts ticked, so
    // one tap clears it for both.
    auto dialog = open(host, setting({{"enterRoomAuth", 0}, {"autopay", true}}));
    auto* info = page<PrivateGameInfoLayer>(*dialog, 1);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->getConfirmButton()->getConfirm());
    EXPECT_TRUE(info->getConfirmAutoSeatButton()->getConfirm()) << "the seat box shows the rule to everyone";
    // A tap on the seat box where it is drawn.
    tapAt(*info->getConfirmAutoSeatButton(), pf::Vec2(18, 18));
    tap(*info->getAutoPayButton());
    EXPECT_EQ(info->getConfirmAutoSeatButton()->getConfirm(), !host);
    EXPECT_EQ(dialog->getEnterRoomAuth(), host ? 1 : 0);
    EXPECT_FALSE(info->getAutoPay());
    EXPECT_FALSE(dialog->getAutoPay());
    dialog->setEnabledSave(false);
    dialog->hide(false);
    settle(0.1f);
  }
}

TEST_F(PrivateSettingAlertLayerTest, TheStrangersRuleIsPreselectedSilentlyAndReportedOnAChoice) {
  // A stored 2 selects the same option as 1, but the dialog must go on reporting 2 until the
  // player chooses. If the preselection reported its own value, merely opening this tab would turn
  // 2 into 1 and count as a change.
  const struct {
    int opened;
    const char* preselected;
  } cases[] = {{0, "需要验证信息"}, {1, "不允许任何人进入"}, {2, "不允许任何人进入"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opened);
    auto dialog = open(true, setting({{"applyFriendAuth", c.opened}}));
    ASSERT_NO_FATAL_FAILURE(tapTab(*dialog, 3));
    auto* verify = page<PrivateVerifyLayer>(*dialog, 3);
    ASSERT_NE(verify, nullptr);
    EXPECT_EQ(verify->getSelectedOption()->getName(), c.preselected);
    EXPECT_FALSE(verify->getSelectedOption()->getEnabled());
    EXPECT_EQ(dialog->getApplyFriendAuth(), c.opened) << "the preselection reports nothing";
    // Takes whichever of the first two options is not selected, so the tap is a real choice in
    // every case.
    const VKButtonPtr other = verify->getOptions()[verify->getSelectedOption() == verify->getOptions()[0] ? 1 : 0];
    // Copied before the tap, because afterwards the page names the new option and the old one
    // could no longer be checked. The selected option is disabled and the one left behind is
    // enabled again.
    const VKButtonPtr before = verify->getSelectedOption();
    tap(*other);
    EXPECT_EQ(verify->getSelectedOption(), other);
    EXPECT_FALSE(other->getEnabled());
    EXPECT_TRUE(before->getEnabled());
    // The option's tag is the very value that the dialog reports and stores.
    EXPECT_EQ(dialog->getApplyFriendAuth(), other->getTag());
    dialog->setEnabledSave(false);
    dialog->hide(false);
    settle(0.1f);
  }
}

TEST_F(PrivateSettingAlertLayerTest, EndingTheSeriesGoesToTheTable) {
  auto dialog = open(true);
  ASSERT_NO_FATAL_FAILURE(tapTab(*dialog, 2));
  auto* process = page<PrivateGameProcessLayer>(*dialog, 2);
  ASSERT_NE(process, nullptr);
  EXPECT_EQ(title(*dialog), "牌局操作");
  tap(*process->getFinishTurnButton());
  // One tap sends one request, and the dialog neither closes itself nor asks first.
  EXPECT_EQ(host_->finishRequests, 1);
  EXPECT_TRUE(isOpen(dialog)) << "the table closes it when the series ends";
}

TEST_F(PrivateSettingAlertLayerTest, ThePagesAsTheHostSeesThem) {
  // With the host paying, the first picture shows 8 rounds at cost 1 for four players, 32 hearts.
  auto dialog = open(true, setting({{"payType", 0}, {"autopay", true}}), 1);
  const pf::Image info = testsupport::screenshot("private_setting_game_info");
  EXPECT_EQ(info.width(), 1138);
  ASSERT_NO_FATAL_FAILURE(tapTab(*dialog, 2));
  const pf::Image process = testsupport::screenshot("private_setting_game_process");
  ASSERT_NO_FATAL_FAILURE(tapTab(*dialog, 3));
  const pf::Image verify = testsupport::screenshot("private_setting_verify");
  // The frame and the table behind it are the same in all three pictures, so more than a twentieth
  // of the screen has to differ for the page to have really changed. This catches a tab tap that
  // left the old page up.
  EXPECT_GT(testsupport::differingShare(info, process), 0.05);
  EXPECT_GT(testsupport::differingShare(process, verify), 0.05);
}

TEST_F(PrivateSettingAlertLayerTest, TheGameInformationAsAPlayerSeesIt) {
  // Room id 0 shows the data of room 4021, enterRoomAuth 1 leaves the seat box unticked, and each
  // player pays 8 times 2, 16 hearts.
  open(false, setting({{"roomId", 0}, {"enterRoomAuth", 1}}), 2);
  EXPECT_EQ(testsupport::screenshot("private_setting_player").width(), 1138);
}

// The rules dialog closes by its button, the back key and a tap outside.
TEST_F(PrivateSettingAlertLayerTest, TheRulesDialogShowsTheRulesAndClosesEveryWay) {
  using Leave = std::function<void(PrivateGameRuleAlertLayer&)>;
  const struct {
    const char* what;
    Leave leave;
  } cases[] = {
      {"close button", [](PrivateGameRuleAlertLayer& d) { tap(*d.getFrameNode()->getCloseNode()); }},
      {"back key", [&](PrivateGameRuleAlertLayer&) { alerts().backKeyOnClicked(); }},
      {"outside", [](PrivateGameRuleAlertLayer&) { tapAt(pf::Vec2(4, 4)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto rules = std::dynamic_pointer_cast<PrivateGameRuleAlertLayer>(alerts().showGameRuleAlertLayer());
    ASSERT_NE(rules, nullptr);
    settle(0.4f);
    // Unlike the settings dialog, this one carries no alert id, so it cannot be told by its id.
    EXPECT_EQ(rules->getId(), std::nullopt);
    EXPECT_EQ(rules->getFrameNode()->getTitleLabel()->getString(), "规则说明");
    const std::string body = text(rules->getRuleLabel());
    EXPECT_EQ(rules->getRuleLabel()->getLinesCount(), 8);
    EXPECT_NE(body.find("7、本玩法内不可领取补助。"), std::string::npos);
    c.leave(*rules);
    // Waits long enough for a closing animation; unlike the settings test, this one does not ask
    // that the dialog be gone at once.
    settle(0.3f);
    EXPECT_FALSE(isOpen(rules));
  }
}

// No screen shows the second tab menu; it places short lists at its bottom.
TEST_F(PrivateSettingAlertLayerTest, TheSecondTabMenuPlacesItsTabsFromTheBottom) {
  const std::vector<PrivateSettingTab> tabs{{1, "牌局信息"}, {2, "牌局操作"}};
  auto top = PrivateSettingTabMenuNode::create({{"size", {{"width", 128}, {"height", 420}}}});
  auto bottom = GameRuleTabMenuNode::create({{"size", {{"width", 128}, {"height", 420}}}});
  // The menus are 128 wide and stand 300 apart, so they do not overlap in the picture.
  int x = 300;
  for (const auto& menu : {PrivateSettingTabMenuNodePtr(top), PrivateSettingTabMenuNodePtr(bottom)}) {
    menu->setDataSource(tabs);
    menu->setSelectedTabId(2);
    menu->setPosition(x, 110);
    x += 300;
    runningScene().addChild(menu, 300);
    // Called once the data, the selection and the parent are in place; the cells then arrive over
    // the following frames, which is why the test settles before it reads them.
    menu->reloadListView();
  }
  settle(0.3f);
  ASSERT_EQ(bottom->getCellList().size(), 2u);
  // The zero point of a cell is its lower edge. The upper menu runs from 110 to 530, and its first
  // cell must lie within two cell heights of the top; in the other menu the last cell must end
  // less than 10 above the lower edge.
  const float topCell = top->getCellList().front()->convertToWorldSpace(pf::Vec2()).y;
  const float bottomCell = bottom->getCellList().back()->convertToWorldSpace(pf::Vec2()).y;
  EXPECT_GT(topCell, 110 + 420 - 2 * PrivateSettingTabCell::kHeight - 1);
  EXPECT_LT(bottomCell, 110 + 10);
  EXPECT_TRUE(bottom->getCellList().back()->getSelected());
  testsupport::screenshot("private_tab_menus_top_and_bottom");
}

}  // namespace
}  // namespace mj
