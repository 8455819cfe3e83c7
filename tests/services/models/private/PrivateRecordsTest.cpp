// The private-room records and constant tables.
#include <gtest/gtest.h>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/private/CardFriendData.h"
#include "services/models/private/PrivatePlayerData.h"
#include "services/models/private/PrivateSelfRoomInfo.h"
#include "services/models/private/PrivateSettingData.h"
#include "services/models/user/UserData.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {
namespace {

class PrivateRecordsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetManagerRegistry();
    resetVKData();
  }
  void TearDown() override {
    resetManagerRegistry();
    resetVKData();
  }
};

TEST_F(PrivateRecordsTest, AnEmptyTableMakesADeskPlaceholder) {
  const auto seat = PrivatePlayerData::create(pf::Table::object());
  ASSERT_NE(seat, nullptr);
  EXPECT_FALSE(seat->getVisible());
  EXPECT_FALSE(seat->getEnabled());
  EXPECT_EQ(seat->getPosition(), 0);
  EXPECT_TRUE(seat->getAtroom());
  EXPECT_EQ(seat->getOnlookUid(), std::nullopt);
  EXPECT_EQ(seat->getRejectlist(), std::nullopt);
}

TEST_F(PrivateRecordsTest, DeskPositionsBelowFiveAreSeatsAndFiveOrMoreWatch) {
  const std::pair<int, bool> cases[] = {{0, true}, {1, true}, {4, true}, {5, false}, {6, false}};
  for (const auto& [position, seated] : cases) {
    const auto p = PrivatePlayerData::create(pf::Table{{"position", position}});
    EXPECT_EQ(p->isAtSeat(), seated) << position;
    EXPECT_EQ(p->isAtWatch(), !seated) << position;
  }
}

TEST_F(PrivateRecordsTest, ServerKeysMustMatchAFieldAfterTheCamelCaseStep) {
  const auto p = PrivatePlayerData::create(
      pf::Table{{"uid", 7}, {"vip_level", 3}, {"reject_list", {1, 2}}, {"onlook_uid", 9}, {"unknown", true}});
  EXPECT_EQ(p->getVipLevel(), 3);
  EXPECT_EQ(p->getOnlookUid(), 9);
  EXPECT_EQ(p->getRejectlist(), std::nullopt);  // "rejectList" is no field of the record
  const auto spelt = PrivatePlayerData::create(pf::Table{{"rejectlist", {1, 2}}});
  EXPECT_EQ(spelt->getRejectlist(), (std::vector<int>{1, 2}));
}

TEST_F(PrivateRecordsTest, AnInvitationCandidateCopiesTheCardFriend) {
  const auto card = CardFriendData::create(
      pf::Table{{"uid", 8}, {"online", true}, {"status", 2}, {"nickname", "阿福"}, {"gold", 1200}, {"sex", 1}});
  const auto candidate = PrivatePlayerData::create(*card);
  EXPECT_EQ(candidate->getUid(), 8);
  EXPECT_TRUE(candidate->getOnline());
  EXPECT_EQ(candidate->getStatus(), 2);
  EXPECT_EQ(candidate->getNickname(), "阿福");
  EXPECT_EQ(candidate->getGold(), 1200);
  EXPECT_EQ(candidate->getPosition(), 0);
}

TEST_F(PrivateRecordsTest, NicknameColourAndEquipmentWithoutCatalogues) {
  VKData()[kUid] = 8;
  const auto other = PrivatePlayerData::create(pf::Table{{"uid", 9}, {"vipLevel", 12}});
  EXPECT_EQ(other->getVipNicknameColor(), "FFFF00");
  EXPECT_EQ(other->getEquipDataArr(), std::nullopt);
  other->setEquipDataArr(pf::Table::array({{{"partId", 1}, {"itemId", 5}}}));
  EXPECT_EQ(other->getEquipDataArr()->size(), 1u);
  // The player's own record shows what he wears now.
  const auto own = PrivatePlayerData::create(pf::Table{{"uid", 8}});
  gMgr().getBagManager()->setInstalledItemId(5, 3301);
  EXPECT_EQ(own->getEquipDataArr(), (pf::Table::array({{{"partId", 5}, {"itemId", 3301}}})));
}

TEST_F(PrivateRecordsTest, CardFriendsShareTheProfileRecordsHeadRules) {
  VKData()[kUid] = 8;
  for (const auto& [uid, sex] : {std::pair{9, kMale}, std::pair{9, 0}, std::pair{8, kMale}}) {
    const pf::Table table = {{"uid", uid}, {"icon", "head_9.jpg"}, {"sex", sex}};
    const auto card = CardFriendData::create(table);
    const UserData profile(table);
    EXPECT_EQ(card->getIconUrl(), profile.getIconUrl()) << uid;
    EXPECT_EQ(card->getSmallIconUrl(), profile.getSmallIconUrl()) << uid;
    EXPECT_EQ(card->getShenheStatus(), profile.getShenheStatus()) << uid;
    EXPECT_EQ(card->getDefaultIconImage(), profile.getDefaultIconImage()) << uid;
    EXPECT_TRUE(card->iconIsImage());
  }
  EXPECT_FALSE(CardFriendData::create(pf::Table{{"icon", "head.png"}})->iconIsImage());
}

TEST_F(PrivateRecordsTest, SettingsWithoutAutopayBuyHeartsAutomatically) {
  EXPECT_TRUE(PrivateSettingData::create(pf::Table{{"roundNum", 4}})->getAutopay());
  EXPECT_TRUE(PrivateSelfRoomInfo::create(pf::Table::object())->getAutopay());
  EXPECT_FALSE(PrivateSettingData::create(pf::Table{{"autopay", false}})->getAutopay());
}

TEST_F(PrivateRecordsTest, TheScopedTablesKeepTheirOwnNumbersAndTexts) {
  EXPECT_EQ(static_cast<int>(CardFriendStatusConfig::kPlay), 1);
  EXPECT_EQ(static_cast<int>(PrivateRoomStatus::kPlay), 4);
  EXPECT_EQ(static_cast<int>(DeskTipText::kWait), 1);
  EXPECT_EQ(static_cast<int>(PrivateRoomStatus::kWait), 1);
  EXPECT_STREQ(getCardFriendStatusLabel(CardFriendStatusConfig::kWatch), "围观");
  EXPECT_STREQ(getDeskTipText(DeskTipText::kHostWaitComfirm), "牌局已设定，等待其他人确定");
  EXPECT_STREQ(getDeskTipText(DeskTipText::kEmpty), "");
  EXPECT_STREQ(getPrivateCellButtonImage(PrivateCellButtonConfig::kInvite), "btn_fonts_yq.png");
  EXPECT_STREQ(getPrivateSettingTabTitle(PrivateSettingTabCellConfig::kVerify), "验证方式");
  // The re-entering state is the client's own: the wire never carries it.
  EXPECT_EQ(privateRoomStatusFromWire(-1), std::nullopt);
  EXPECT_EQ(privateRoomStatusFromWire(7), PrivateRoomStatus::kRoundOverPause);
  EXPECT_EQ(privateRoomStatusFromWire(8), std::nullopt);
  EXPECT_TRUE(isPausedRoomStatus(PrivateRoomStatus::kRoundOverPause));
  EXPECT_FALSE(isPausedRoomStatus(PrivateRoomStatus::kRoundOver));
}

}  // namespace
}  // namespace mj
