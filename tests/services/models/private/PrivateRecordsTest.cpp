// The private-room records and constant tables.
#include <gtest/gtest.h>

#include <functional>

#include "services/ManagerRegistry.h"
#include "services/configs/IdConfig.h"
#include "services/configs/PrivateHallConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/private/CardFriendData.h"
#include "services/models/private/PrivateGameRecordData.h"
#include "services/models/private/PrivateGameSettingData.h"
#include "services/models/private/PrivateHallData.h"
#include "services/models/private/PrivatePlayerData.h"
#include "services/models/private/PrivateSelfRoomInfo.h"
#include "services/models/private/PrivateSettingData.h"
#include "services/models/user/UserData.h"
#include "services/utils/HeadImageFunctions.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/VKData.h"

namespace mj {
namespace {

// Managers and the key-value data outlive a single test, and some tests set a uid or an installed
// item. Clearing both before and after keeps such values from leaking into a neighbour in either
// direction.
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

// An empty table still gives a record, not null. Plain fields fall back to their defaults, with
// atroom being true while visible and enabled are false; the optional fields stay unset, which a
// caller can tell apart from a zero or an empty list.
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
  // The values sit on both sides of the boundary: 4 is the last seat and 5 the first watching
  // position. The two predicates must stay exact opposites, so no position is both or neither.
  const std::pair<int, bool> cases[] = {{0, true}, {1, true}, {4, true}, {5, false}, {6, false}};
  for (const auto& [position, seated] : cases) {
    const auto p = PrivatePlayerData::create(pf::Table{{"position", position}});
    EXPECT_EQ(p->isAtSeat(), seated) << position;
    EXPECT_EQ(p->isAtWatch(), !seated) << position;
  }
}

TEST_F(PrivateRecordsTest, ServerKeysMustMatchAFieldAfterTheCamelCaseStep) {
  // The snake-case step turns vip_level into vipLevel and onlook_uid into onlookUid, which match
  // fields. The match is case-sensitive, so reject_list becomes rejectList and is dropped just
  // like the unknown key, without failing the whole record.
  const auto p = PrivatePlayerData::create(
      pf::Table{{"uid", 7}, {"vip_level", 3}, {"reject_list", {1, 2}}, {"onlook_uid", 9}, {"unknown", true}});
  EXPECT_EQ(p->getVipLevel(), 3);
  EXPECT_EQ(p->getOnlookUid(), 9);
  EXPECT_EQ(p->getRejectlist(), std::nullopt);  // "rejectList" is no field of the record
  // With no underscore the key passes through the conversion unchanged and matches the field.
  const auto spelt = PrivatePlayerData::create(pf::Table{{"rejectlist", {1, 2}}});
  EXPECT_EQ(spelt->getRejectlist(), (std::vector<int>{1, 2}));
}

TEST_F(PrivateRecordsTest, AnInvitationCandidateCopiesTheCardFriend) {
  const auto card = CardFriendData::create(
      pf::Table{{"uid", 8}, {"online", true}, {"status", 2}, {"nickname", "阿福"}, {"gold", 1200}, {"sex", 1}});
  // This overload reads from a finished card friend instead of a table. The position has no source
  // there and stays at 0.
  const auto candidate = PrivatePlayerData::create(*card);
  EXPECT_EQ(candidate->getUid(), 8);
  EXPECT_TRUE(candidate->getOnline());
  EXPECT_EQ(candidate->getStatus(), 2);
  EXPECT_EQ(candidate->getNickname(), "阿福");
  EXPECT_EQ(candidate->getGold(), 1200);
  EXPECT_EQ(candidate->getPosition(), 0);
}

TEST_F(PrivateRecordsTest, NicknameColourAndEquipmentWithoutCatalogues) {
  // Whether a record counts as the player's own is decided by comparing its uid with this one, so
  // 9 is another player and 8 is the own record further down.
  VKData()[kUid] = 8;
  const auto other = PrivatePlayerData::create(pf::Table{{"uid", 9}, {"vipLevel", 12}});
  EXPECT_EQ(other->getVipNicknameColor(), "FFFF00");
  EXPECT_EQ(other->getEquipDataArr(), std::nullopt);
  // For another player the equipment is whatever was last set on the record, and unset before
  // that.
  other->setEquipDataArr(pf::Table::array({{{"partId", 1}, {"itemId", 5}}}));
  EXPECT_EQ(other->getEquipDataArr()->size(), 1u);
  // The player's own record shows what he wears now.
  const auto own = PrivatePlayerData::create(pf::Table{{"uid", 8}});
  // The item is installed after the record was created, yet the record shows it: the own equipment
  // is looked up in the bag manager when asked for, not stored at creation.
  gMgr().getBagManager()->setInstalledItemId(5, 3301);
  EXPECT_EQ(own->getEquipDataArr(), (pf::Table::array({{{"partId", 5}, {"itemId", 3301}}})));
}

TEST_F(PrivateRecordsTest, CardFriendsShareTheProfileRecordsHeadRules) {
  VKData()[kUid] = 8;
  // The pairs cover another player with a known sex, another player with sex 0, and the own uid.
  // Each card is compared with a profile built from the same table, so a rule changed in one class
  // but not in the other fails here.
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
  // The same check must say no for some names: head_9.jpg above counts as an image and head.png
  // does not.
  EXPECT_FALSE(CardFriendData::create(pf::Table{{"icon", "head.png"}})->iconIsImage());
}

TEST_F(PrivateRecordsTest, SettingsWithoutAutopayBuyHeartsAutomatically) {
  // A missing key means true, in both record types; only an explicit false from the server turns
  // it off.
  EXPECT_TRUE(PrivateSettingData::create(pf::Table{{"roundNum", 4}})->getAutopay());
  EXPECT_TRUE(PrivateSelfRoomInfo::create(pf::Table::object())->getAutopay());
  EXPECT_FALSE(PrivateSettingData::create(pf::Table{{"autopay", false}})->getAutopay());
}

// The hall's own-side records: every property starts at 0, takes the server's snake-case key and
// comes back under its name in the table and the text forms.
TEST_F(PrivateRecordsTest, HallRecordsStartAtZeroAndGiveBackWhatTheyRead) {
  using Build = std::function<std::shared_ptr<DataBase>(const pf::Table&)>;
  // One row per record type: the table form of an empty record, the input as the server sends it,
  // and the table form expected after reading that input.
  struct Case {
    const char* what;
    Build build;
    pf::Table defaults;
    pf::Table read;
    pf::Table kept;
  };
  const pf::Table games = pf::Table::array({{{"id", 1}, {"time", 1700000000}}});
  // The id 9000000001 and the owe value 30000000000 do not fit in 32 bits, so narrowing either
  // property would show up here. The keys rid and gift have no property and must vanish. The game
  // setting has no properties at all, so even a filled input gives back an empty table.
  const Case cases[] = {
      {"game record", [](const pf::Table& t) { return PrivateGameRecordData::create(t); },
       {{"id", 0}, {"time", 0}, {"gameList", 0}, {"round", 0}},
       {{"id", 9000000001LL}, {"time", 1700000000}, {"game_list", games}, {"round", 8}, {"rid", 5}},
       {{"id", 9000000001LL}, {"time", 1700000000}, {"gameList", games}, {"round", 8}}},
      {"game setting", [](const pf::Table& t) { return PrivateGameSettingData::create(t); },
       pf::Table::object(), {{"roundNum", 4}, {"playType", 2}}, pf::Table::object()},
      {"hall", [](const pf::Table& t) { return PrivateHallData::create(t); },
       {{"roomId", 0}, {"people", 0}, {"status", 0}, {"heart", 0}, {"owe", 0}, {"heartUpdateTime", 0}},
       {{"room_id", 123456}, {"people", 3}, {"status", 4}, {"heart", 12}, {"owe", 30000000000LL},
        {"heart_update_time", 600}, {"gift", 1}},
       {{"roomId", 123456}, {"people", 3}, {"status", 4}, {"heart", 12}, {"owe", 30000000000LL},
        {"heartUpdateTime", 600}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto empty = c.build(pf::Table::object());
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->totable(), c.defaults);
    const auto record = c.build(c.read);
    EXPECT_EQ(record->totable(), c.kept) << "keys without a property are dropped";
    // Parsing the text form again must give the same table, so both forms have to carry the same
    // names and values.
    EXPECT_EQ(pf::Table::parse(record->tostring()), c.kept);
    // Input that is not an object gives no record at all, whereas an empty object gives one full
    // of defaults. Callers therefore have to check for null.
    EXPECT_EQ(c.build(pf::Table("not a table")), nullptr);
    EXPECT_EQ(c.build(nullptr), nullptr);
  }
  // A value of the wrong type leaves the default.
  EXPECT_EQ(PrivateHallData::create(pf::Table{{"heart", "12"}, {"people", 2}})->getHeart(), 0);
  // The text "8" is not converted to the number 8; the property keeps its 0 and the record is
  // still created.
  EXPECT_EQ(PrivateGameRecordData::create(pf::Table{{"round", "8"}})->getRound(), 0);
}

TEST_F(PrivateRecordsTest, TheScopedTablesKeepTheirOwnNumbersAndTexts) {
  // The same enumerator name has a different number in each table: kPlay is 1 for a card friend
  // and 4 for a room. Mixing the tables up would give a wrong state, so the numbers are pinned one
  // by one.
  EXPECT_EQ(static_cast<int>(CardFriendStatusConfig::kPlay), 1);
  EXPECT_EQ(static_cast<int>(PrivateRoomStatus::kPlay), 4);
  EXPECT_EQ(static_cast<int>(DeskTipText::kWait), 1);
  EXPECT_EQ(static_cast<int>(PrivateRoomStatus::kWait), 1);
  EXPECT_STREQ(getCardFriendStatusLabel(CardFriendStatusConfig::kWatch), "围观");
  EXPECT_STREQ(getDeskTipText(DeskTipText::kHostWaitComfirm), "牌局已设定，等待其他人确定");
  // The empty tip is an empty string and not a null pointer; EXPECT_STREQ tells the two apart.
  EXPECT_STREQ(getDeskTipText(DeskTipText::kEmpty), "");
  EXPECT_STREQ(getPrivateCellButtonImage(PrivateCellButtonConfig::kInvite), "btn_fonts_yq.png");
  EXPECT_STREQ(getPrivateSettingTabTitle(PrivateSettingTabCellConfig::kVerify), "验证方式");
  // The re-entering state is the client's own: the wire never carries it.
  EXPECT_EQ(privateRoomStatusFromWire(-1), std::nullopt);
  // 7 is the highest number accepted from the wire; 8 gives no status instead of an enumerator
  // that does not exist.
  EXPECT_EQ(privateRoomStatusFromWire(7), PrivateRoomStatus::kRoundOverPause);
  EXPECT_EQ(privateRoomStatusFromWire(8), std::nullopt);
  // A finished round counts as paused only in its pause variant.
  EXPECT_TRUE(isPausedRoomStatus(PrivateRoomStatus::kRoundOverPause));
  EXPECT_FALSE(isPausedRoomStatus(PrivateRoomStatus::kRoundOver));
}

}  // namespace
}  // namespace mj
