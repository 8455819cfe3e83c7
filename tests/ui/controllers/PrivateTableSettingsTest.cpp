// The room settings at the private table, against the loopback private-room service over the real
// socket: the dialog opened from the server's default settings, the save prompt and what the save
// sends for a player and for the host, and ending the series from the host's page.
#include <gtest/gtest.h>

#include <algorithm>

#include "services/configs/AlertIdConfig.h"
#include "services/network/ProtoConfig.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"
#include "support/BackKey.h"
#include "support/Screenshot.h"
#include "support/Tap.h"
#include "ui/controllers/PrivateTableFixture.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "ui/views/private/PrivateGameInfoLayer.h"
#include "ui/views/private/PrivateGameProcessLayer.h"
#include "ui/views/private/PrivateSettingAlertLayer.h"

namespace mj::fixture {
namespace {

using S = PrivateRoomStatus;
using testsupport::tap;
constexpr int st(S status) { return static_cast<int>(status); }

class PrivateTableSettingsTest : public PrivateTableFixture {
 protected:
  std::size_t toasted(const std::string& text) const {
    const auto shown = tableToasts();
    return static_cast<std::size_t>(std::count(shown.begin(), shown.end(), text));
  }
  // The settings dialog as the more menu's item opens it: from the answer of the defaults.
  PrivateSettingAlertLayerPtr openSettings() {
    table()->getAlertRootLayer()->popAllAlertLayer(true);
    frames(0.3);
    EXPECT_TRUE(gMgr().getPrivateManager()->requestDefaultSettingInfo().ok);
    EXPECT_TRUE(framesUntil([] { return table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateSetting) != nullptr; }));
    frames(0.4);
    return std::dynamic_pointer_cast<PrivateSettingAlertLayer>(
        table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateSetting));
  }
  static PrivateSettingTabCell* cellOf(const PrivateSettingAlertLayer& dialog, int tabId) {
    for (const auto& cell : dialog.getTabMenuNode()->getCellList())
      if (cell->getData() && cell->getData()->id == tabId) return cell.get();
    return nullptr;
  }
  static PrivateGameInfoLayer* infoPage(const PrivateSettingAlertLayer& dialog) {
    return dynamic_cast<PrivateGameInfoLayer*>(dialog.getTabContentLayerDict().at(1).get());
  }
  static NormalAlertLayerPtr savePrompt() {
    return std::dynamic_pointer_cast<NormalAlertLayer>(table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateSaveGame));
  }
};

// Ticking auto-buy and closing asks to save; saving sends the player's own uid and auto-pay alone
// (never the room's permissions), discarding sends nothing, and either closes both dialogs.
TEST_F(PrivateTableSettingsTest, APlayersSaveSendsOnlyHisOwnAutoPay) {
  service->setApplyFriendAuth(kOwn, 1);  // his own defaults carry a permission
  ASSERT_NO_FATAL_FAILURE(enterTable(kHost));
  for (bool save : {false, true}) {
    SCOPED_TRACE(save ? "save" : "discard");
    VKData()[kAutoPay] = false;
    service->setAutopay(kOwn, false);
    auto dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getTabMenuNode()->getCellList().size(), 1u) << "a player has one tab";
    tap(*infoPage(*dialog)->getAutoPayButton());
    tap(*dialog->getFrameNode()->getCloseNode());
    frames(0.4);
    auto prompt = savePrompt();
    ASSERT_NE(prompt, nullptr);
    const std::size_t before = sent(REQUEST_PRIVATE_SETTING_ROOM);
    tap(save ? *prompt->getRightButton() : *prompt->getLeftButton());
    ASSERT_TRUE(framesUntil([] { return table()->getAlertRootLayer()->getAlertArr().empty(); }));
    frames(0.3);
    EXPECT_EQ(sent(REQUEST_PRIVATE_SETTING_ROOM), before + (save ? 1 : 0));
    if (save) {
      const pf::Table request = lastSent(REQUEST_PRIVATE_SETTING_ROOM);
      EXPECT_EQ(request.value("uid", 0), kOwn);
      EXPECT_EQ(request.value("autopay", false), true);
      EXPECT_FALSE(request.contains("applyFriendAuth")) << request.dump();
      EXPECT_FALSE(request.contains("enterRoomAuth")) << request.dump();
      EXPECT_EQ(VKData().value(kAutoPay, false), true);
    }
  }
}

// The host's changed seat rule is the room's: his uid with both permissions.
TEST_F(PrivateTableSettingsTest, TheHostsChangedSeatRuleIsSavedForTheRoom) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  auto dialog = openSettings();
  ASSERT_NE(dialog, nullptr);
  EXPECT_EQ(dialog->getTabMenuNode()->getCellList().size(), 3u);
  tap(*infoPage(*dialog)->getAutoSeatButton());
  testsupport::pressBackKey();
  frames(0.4);
  auto prompt = savePrompt();
  ASSERT_NE(prompt, nullptr);
  const std::size_t before = sent(REQUEST_PRIVATE_SETTING_ROOM);
  tap(*prompt->getRightButton());
  ASSERT_TRUE(framesUntil([] { return table()->getAlertRootLayer()->getAlertArr().empty(); }));
  ASSERT_TRUE(framesUntil([&] { return sent(REQUEST_PRIVATE_SETTING_ROOM) > before; }));
  const pf::Table request = lastSent(REQUEST_PRIVATE_SETTING_ROOM);
  EXPECT_EQ(request.value("uid", 0), kOwn);
  EXPECT_EQ(request.value("enterRoomAuth", -1), 1);
  EXPECT_EQ(request.value("applyFriendAuth", -1), 0);
}

// The table closing every dialog (here on entering the setting state) with an edit pending brings
// up the save prompt instead of closing the settings.
TEST_F(PrivateTableSettingsTest, ClosingAllDialogsWithAnEditPendingAsksToSave) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  auto dialog = openSettings();
  ASSERT_NE(dialog, nullptr);
  tap(*infoPage(*dialog)->getAutoPayButton());
  table()->getAlertRootLayer()->popAllAlertLayer(true);
  frames(0.4);
  EXPECT_NE(savePrompt(), nullptr);
  EXPECT_EQ(table()->getAlertRootLayer()->getAlertLayerWithId(AlertId::kPrivateSetting), dialog);
}

// The heart line prices the whole series: rounds × the configured cost, for four seats when the
// host pays.
TEST_F(PrivateTableSettingsTest, TheHeartLineUsesTheConfiguredPlayCost) {
  service->setPlayCost(3);
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  auto dialog = openSettings();
  ASSERT_NE(dialog, nullptr);
  // The defaults of the loopback service: 4 rounds, the host pays.
  EXPECT_EQ(infoPage(*dialog)->getHeartLabel()->getString().value_or(""), "开4局：消耗48个体力");
  testsupport::screenshot("private_table_settings_host");
}

TEST_F(PrivateTableSettingsTest, OnlyAPlayingPausedOrBetweenRoundsSeriesCanBeEnded) {
  ASSERT_NO_FATAL_FAILURE(enterTable(kOwn));
  const struct {
    S status;
    bool ends;
  } cases[] = {{S::kWait, false},  {S::kSetting, false}, {S::kComfirm, false},
               {S::kPause, true},  {S::kRoundOver, true}, {S::kPlay, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(st(c.status));
    frames(1.0);  // the answer to the previous end has moved the table on
    table()->changeState(st(c.status), true);
    auto dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    PrivateSettingTabCell* tab = cellOf(*dialog, 2);
    ASSERT_NE(tab, nullptr);
    tap(*tab);
    auto* process = dynamic_cast<PrivateGameProcessLayer*>(dialog->getCurrentContentLayer().get());
    ASSERT_NE(process, nullptr);
    const std::size_t before = sent(REQUEST_PRIVATE_FINISH_TURN);
    const std::size_t refusals = toasted("牌局未在进行中，无法结束");
    tap(*process->getFinishTurnButton());
    frames(0.3);
    EXPECT_EQ(sent(REQUEST_PRIVATE_FINISH_TURN), before + (c.ends ? 1 : 0));
    EXPECT_EQ(toasted("牌局未在进行中，无法结束"), refusals + (c.ends ? 0 : 1));
  }
}

}  // namespace
}  // namespace mj::fixture
