/*
 * Checks the dialog table against the list of dialog ids: each id below kFirstOwnScreenAlertId
 * needs one row with texts, buttons and flags, and the placeholders in its message must agree with
 * the keys listed here for its opener. AlertConfig and BottonConfig are global tables that reread
 * their files on reload, so the fixture sets the search path first and reloads afterwards. The
 * last test puts broken files ahead of the shipped one and expects the error text and the old
 * rows.
 */
#include "services/configs/fromExcel/AlertConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "services/configs/AlertIdConfig.h"
#include "services/configs/fromExcel/ButtonConfig.h"
#include "platform/files/FileUtils.h"
#include "support/TempDir.h"
#include "support/SourceTree.h"

namespace mj {
namespace {

using Keys = std::set<std::string>;

// Shared by the recharge dialogs that filledKeys adds in its loop.
const Keys kPayKeys{"price", "goodsName", "giftDesc", "firstGiftDesc", "allGiftDesc"};

// The placeholder keys each opener fills; every other row is opened without parameters.
const std::map<std::string, Keys>& filledKeys() {
  // The map is built once, by a function called on the spot, so the loop can add entries while the
  // result stays const.
  static const std::map<std::string, Keys> keys = [] {
    std::map<std::string, Keys> k{
        {"kExit4", {"price", "goodsName", "giftDesc"}},
        {"kDiamondBuySuccess", {"goodsName", "giftDesc", "firstGiftDesc", "allGiftDesc"}},
        {"kDirectBillingBuySuccess", {"id", "price", "goodsName", "giftDesc", "firstGiftDesc", "allGiftDesc"}},
        {"kReferencBillingBuySuccess", {"id", "price", "goodsName", "giftDesc", "firstGiftDesc", "allGiftDesc"}},
        {"kBuyFailed", {"goodsName"}},
        {"kPayFailed", {"goodsName", "errorMsg"}},
        {"kRechargeSecondaryConfirmation", {"payType", "price", "goodsName"}},
        {"kSaleSuccessful", {"itemName", "total"}},
        {"kSaleFailed", {"itemName", "total"}},
        {"kExchangeHuafeiSuccessful", {"itemName"}},
        {"kExchangeRealSuccessful", {"itemName"}},
        {"kExchangeHuafeiFailed", {"itemName", "errorMsg"}},
        {"kExchangeRealFailed", {"itemName", "errorMsg"}},
        {"kExchangeRealConfirm", {"itemName", "phone", "name", "address"}},
        {"kCallService", {"uid", "versionName", "appVersion", "resVersion", "serviceCall"}},
        {"kTouristLoginHint", {"activityName", "name"}},
        {"kArenaInviteTeam", {"hallName"}},
        {"kConfirmDeleteFriend", {"nickname"}},
        {"kRankmatchDidSignup", {"didSignupTitle", "title"}},
        {"kUseItemLevelNotEnough", {"level"}},
        {"kCopyHongBaoCode", {"hongbaoCode"}},
        {"kGuestTiXianHongBao", {"activityName"}},
        {"kGuestLingQuHongBao", {"activityName"}},
        {"kGuestGouMaiFanLiHongBao", {"activityName"}},
        {"kGuestDuiHuanHuaFei", {"activityName"}},
        {"kGuestLingQuJiangPin", {"activityName", "itemName"}},
        {"kPrivateExitRoomNotice", {"playerName"}},
        {"kPrivateGoldAlertLayer", {"curGold", "owe", "newGold"}},
        {"kPrivateOweGoldAlertLayer", {"curGold", "owe", "newGold"}},
        {"kSeatUpRoomHint", {"hallName"}},
        {"kUserLevelDesc", {"fullLv"}},
    };
    for (const char* quickRecharge :
         {"kGoldNotEnough", "kBeanNotEnough", "kOnlineDownRoom", "kSingleDownRoom", "kOnlineBroke", "kSingleBroke",
          "kXueZhanBroke", "kSingleXueZhanBroke", "kQuickChargeGold", "kQuickChargeDiamond", "kQuickChargeBean",
          "kQuickChargeHeart", "kReferencBillingPointPackage", "kDirectBillingPointPackage", "kDiamondNotEnough",
          "kArenaGoldNotEnough", "kPrivatePackage", "kPrivateHeartNoEnough", "kPrivateDiamondNoEnough",
          "kPrivateGoldNoEnough"})
      k[quickRecharge] = kPayKeys;
    return k;
  }();
  return keys;
}

// The keys a row's text names, where it names fewer than its opener fills: the pay texts name the
// goods and its gifts once, the gift and the first-purchase notes only through the combined note.
Keys textKeys(const Keys& filled) {
  // The mark of a full pay text is allGiftDesc. kPayKeys shrinks to price, goodsName and
  // allGiftDesc, while the keys of kExit4, which lack it, stay as they are.
  if (!filled.count("allGiftDesc")) return filled;
  Keys named = filled;
  named.erase("giftDesc");
  named.erase("firstGiftDesc");
  return named;
}

Keys placeholders(const std::string& msg) {
  // A name is made of Latin letters between two # signs, and the group leaves the signs out:
  // "#price#即可#giftDesc#" yields price and giftDesc. A name used twice counts once.
  static const std::regex mark("#([A-Za-z]+)#");
  Keys found;
  for (auto it = std::sregex_iterator(msg.begin(), msg.end(), mark); it != std::sregex_iterator(); ++it)
    found.insert((*it)[1]);
  return found;
}

class AlertConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pf::FileUtils::reset();
    // The path has to be set before the reloads, which read their files through it.
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
    AlertConfig().reload();
    BottonConfig().reload();
  }
  // The table outlives the test: leave it holding the shipped rows.
  void TearDown() override {
    // The last test puts a temporary folder on the search paths, so they are replaced before the
    // reload. The reset comes last, since the reload still needs the shipped path.
    pf::FileUtils::getInstance().setSearchPaths({std::string(MJ_SOURCE_DIR) + "/res/"});
    AlertConfig().reload();
    pf::FileUtils::reset();
  }
};

TEST_F(AlertConfigTest, TheIdTableHas167NamesWithRowsBelow1000) {
  std::set<int> ids;
  std::set<std::string_view> names;
  int withRows = 0;
  for (const AlertIdEntry& e : AlertIdConfig) {
    ids.insert(e.id);
    names.insert(e.name);
    if (e.id < kFirstOwnScreenAlertId) ++withRows;
  }
  // The sets drop duplicates, so three equal sizes mean that no id and no name occurs twice.
  EXPECT_EQ(AlertIdConfig.size(), 167u);
  EXPECT_EQ(ids.size(), 167u);
  EXPECT_EQ(names.size(), 167u);
  // The other 167 - 114 = 53 dialogs have screens of their own and no row.
  EXPECT_EQ(withRows, 114);
  for (int unassigned : {57, 58, 59, 60, 61, 62, 63, 64, 66}) EXPECT_EQ(ids.count(unassigned), 0u) << unassigned;
  // The set is ordered, so its last element is the greatest id.
  EXPECT_EQ(*ids.rbegin(), 1052);
  EXPECT_EQ(AlertId::kNetworkError, 6);
  EXPECT_EQ(AlertId::kTirggerPackageSecondConfirm, 106);
  EXPECT_EQ(AlertId::kFuDaiPackageALertLayer, 1047);
  // A misspelt name in filledKeys would otherwise pass unnoticed, as its entry would never be
  // looked up.
  for (const auto& [name, keys] : filledKeys())
    EXPECT_EQ(std::count_if(AlertIdConfig.begin(), AlertIdConfig.end(), [&wanted = name](auto& e) { return e.name == wanted; }), 1)
        << "the key list names an unknown dialog " << name;
}

TEST_F(AlertConfigTest, EveryDialogNumberBelow1000HasOneSoundRow) {
  const DataTable& table = AlertConfig().get();
  ASSERT_TRUE(AlertConfig().getLastError().empty()) << AlertConfig().getLastError();
  EXPECT_EQ(table.rows().size(), 114u);
  std::set<std::string> rowNames;
  for (const AlertIdEntry& e : AlertIdConfig) {
    const std::string name(e.name);
    const pf::Table* row = table.find(e.id);
    if (e.id >= kFirstOwnScreenAlertId) {
      // The two kinds exclude each other: an id from this limit upwards must not have a row.
      EXPECT_EQ(row, nullptr) << name << " has a screen of its own";
      continue;
    }
    ASSERT_NE(row, nullptr) << name;
    EXPECT_TRUE(rowNames.insert(row->value("name", "")).second) << name << ": designer names are distinct";
    EXPECT_FALSE(row->value("title", "").empty()) << name;
    const std::string msg = row->value("msg", "");
    EXPECT_FALSE(msg.empty()) << name;
    EXPECT_EQ(msg.find('<'), std::string::npos) << name << ": the messages are plain text";

    const auto listed = filledKeys().find(name);
    // A dialog absent from the list is opened without parameters, so its text may hold no
    // placeholder.
    const Keys keys = listed == filledKeys().end() ? Keys{} : listed->second;
    const Keys used = placeholders(msg);
    // Past kSaveProfile the text must name exactly the expected keys. Up to it, filled keys may go
    // unused, as in the fourth exit text, which names price and giftDesc but not goodsName; a key
    // that nobody fills fails either way. std::includes needs sorted ranges, which the sets
    // provide.
    if (e.id > AlertId::kSaveProfile) {
      EXPECT_EQ(used, textKeys(keys)) << name;
    } else {
      EXPECT_TRUE(std::includes(keys.begin(), keys.end(), used.begin(), used.end())) << name;
    }

    bool anyButton = false;
    // The left button has look 1 and the right one look 3. An empty title means no button, and
    // then its type column must be absent too.
    for (const auto& [title, type, look] : {std::tuple{"leftBtnTitle", "leftBtnType", 1}, {"rightBtnTitle", "rightBtnType", 3}}) {
      if (row->value(title, "").empty()) {
        EXPECT_FALSE(row->contains(type)) << name;
        continue;
      }
      anyButton = true;
      // The default 0 matches neither look, so a titled button without a type fails here.
      EXPECT_EQ(row->value(type, 0), look) << name << " " << title;
      // The look must also exist in the button table, which is why the fixture reloads that one as
      // well.
      EXPECT_NE(BottonConfig().get().find(look), nullptr);
    }
    EXPECT_TRUE(anyButton) << name;
    // The flags have to be written out even when false, because presence is what is tested.
    for (const char* flag : {"needCloseBtn", "enableBack", "enableOutside"})
      EXPECT_TRUE(row->contains(flag)) << name << " " << flag;
  }
}

TEST_F(AlertConfigTest, TheFirstSevenRowsStandAsGiven) {
  struct Row {
    int id;
    const char *name, *title, *msg, *alignment, *left, *right;
    // Stands for three columns at once: needCloseBtn, enableBack and enableOutside, which agree in
    // each of these rows.
    bool close;
  };
  const Row rows[] = {
      {1, "大厅-退出游戏1", "退出游戏", "您本次登录还没打牌呢，去牌桌上试试手气吧~", "左对齐", "狠心离开", "试试手气", true},
      {2, "大厅-退出游戏2", "退出游戏", "您还有金币未领取，不要白不要噢~", "左对齐", "任性离开", "领金币", true},
      {3, "大厅-退出游戏3", "退出游戏", "今天的任务还未完成，再去做一下任务陪陪人家嘛~", "左对齐", "狠心离开", "做任务", true},
      {4, "大厅-退出游戏4", "退出游戏",
       "哇，主人！天上掉下来一个雀神专属礼包！\n只需花#price#即可#giftDesc#\n全国只有1%的人有机会碰到噢！", "左对齐",
       "狠心离开", "购买礼包", true},
      {5, "大厅-退出游戏5", "退出游戏", "明天签到还可获得大量金币和钻石噢，别忘了再来看看人家~", "左对齐", "下次再见",
       "再玩一会", true},
      {6, "大厅-网络异常", "网络异常", "网络出现了一点小故障，请主人检查您的网络连接状态是否正常。", "居中", "挑战单机",
       "重新连接", true},
      {7, "个人信息-提示保存", "保存提示", "您个人信息发生了更改，是否进行保存？", "居中", "取   消", "保   存", false},
  };
  const std::vector<pf::Table>& shipped = AlertConfig().get().rows();
  ASSERT_GE(shipped.size(), 7u);
  // Rows are compared by position and as whole tables, so a changed order or an extra column fails
  // as well as a changed text.
  for (std::size_t i = 0; i < 7; ++i) {
    const Row& r = rows[i];
    const pf::Table& row = shipped[i];
    const pf::Table expected{{"id", r.id},          {"name", r.name},         {"title", r.title},
                             {"msg", r.msg},        {"alignment", r.alignment}, {"leftBtnTitle", r.left},
                             {"leftBtnType", 1},    {"rightBtnTitle", r.right}, {"rightBtnType", 3},
                             {"needCloseBtn", r.close}, {"enableBack", r.close}, {"enableOutside", r.close}};
    EXPECT_EQ(row, expected) << "row " << i + 1;
  }
}

TEST_F(AlertConfigTest, AMalformedRowIsNamed) {
  struct Case {
    const char* text;
    const char* error;
  } cases[] = {
      {R"([{"id":1000,"msg":"a"}])", "config/AlertConfig.json row 1: column \"id\" must be from 1 to 999, found 1000"},
      {R"([{"id":1,"alignment":"右对齐"}])", "config/AlertConfig.json row 1: column \"alignment\" must be \"居中\" or \"左对齐\""},
      {R"([{"id":1,"needCloseBtn":"true"}])",
       "config/AlertConfig.json row 1: column \"needCloseBtn\" must be true or false, found \"true\""},
  };
  testsupport::TempDir update;
  std::filesystem::create_directories(update.path() / "config");
  // With true the folder is searched ahead of the shipped one, so its AlertConfig.json hides the
  // shipped file.
  pf::FileUtils::getInstance().addSearchPath(update.str(), true);
  for (const Case& c : cases) {
    // Each case overwrites the file, and the temporary stream closes it before the reload.
    std::ofstream(update.path() / "config" / "AlertConfig.json") << c.text;
    AlertConfig().reload();
    EXPECT_EQ(AlertConfig().getLastError(), c.error);
    // These are the rows SetUp loaded: a failed reload sets the error and keeps the table, so each
    // case starts from the same 114.
    EXPECT_EQ(AlertConfig().get().rows().size(), 114u) << "the last good rows stay";
  }
}

}  // namespace
}  // namespace mj
