/*
 * Describes stored values for a key editor as lists of TestKeyRow, one function per topic. The
 * rows carry keys, titles, defaults and picker records; the values themselves are not read here,
 * except the uid. Some keys end in that uid, which is read while a list is being built, so a list
 * made before a change of account still points at the former player's keys. Picker records come
 * from fixed lists, configuration tables or the deal managers, and all take the id and name form
 * that TestItemPicker reads.
 */
#include "devtools/TestKeySets.h"

#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/MjPointConfig.h"
#include "rules/mjSiChuan/MjSCPointConfig.h"
#include "services/configs/fromExcel/HallConfig.h"
#include "services/configs/fromExcel/PayTypeConfig.h"
#include "services/models/st/STManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/StateFileConfig.h"
#include "services/utils/VKData.h"
#include "table/ai/AiKParamsManager.h"
#include "table/seat/mjDaZhong/DaZhongDealCardManager.h"
#include "table/seat/mjErRen/ErRenDealCardManager.h"
#include "table/seat/mjGuiYangZhuoJi/GuiYangZhuoJiSeatData.h"
#include "table/seat/mjSiChuan/SiChuanDealCardManager.h"
#include "devtools/TestItemPicker.h"

namespace mj {

namespace {

// The ids are numbers here, yet a stored text "1" still finds record 1, since the picker compares
// ids as text.
pf::Table withNoDebug(std::initializer_list<std::pair<int, const char*>> rows) {
  pf::Table list = pf::Table::array({TestKeySets::noDebugRecord()});
  for (const auto& [id, name] : rows) list.push_back({{"id", id}, {"name", name}});
  return list;
}

// Copies id and name out of each model, so the records stay valid after the manager is gone. Null
// models are skipped and the manager's order is kept.
pf::Table modelRecords(DealCardManager& manager) {
  pf::Table list = pf::Table::array({TestKeySets::noDebugRecord()});
  for (const auto& model : manager.getAllModel())
    if (model) list.push_back({{"id", model->getId()}, {"name", model->getName()}});
  return list;
}

// Reads the rows on every call, so a pattern added to MjPointConfig appears in the picker without
// a change here.
pf::Table guoBiaoPatterns() {
  pf::Table list = pf::Table::array({TestKeySets::noDebugRecord()});
  for (const PointRow& row : MjPointConfig::getRows()) list.push_back({{"id", row.id}, {"name", row.name}});
  return list;
}

pf::Table siChuanPatterns() {
  pf::Table list = pf::Table::array({TestKeySets::noDebugRecord()});
  for (const auto& row : MjSCPointConfig::getRows()) list.push_back({{"id", row.id}, {"name", row.name}});
  return list;
}

// Unlike the helpers above, this adds no leading "不调试" record; a caller that wants an extra choice
// puts it in front itself, as package does.
pf::Table tableRecords(DataTableHolder& table, const char* nameField) {
  pf::Table list = pf::Table::array();
  for (const pf::Table& row : table.get().rows()) {
    // A row without an id gets a null one, and a row without nameField gets no name, so the picker
    // then shows the id instead. Other columns are dropped.
    pf::Table record = {{"id", row.contains("id") ? row["id"] : pf::Table()}};
    if (row.contains(nameField)) record["name"] = row[nameField];
    list.push_back(record);
  }
  return list;
}

// The default is looked up under the row's own key, so the editor shows the same default as
// StateFileConfig and the two cannot drift apart.
TestKeyRow defaultSwitch(const char* key, const char* title) {
  return TestKeySets::switchRow(key, title, StateFileConfig::defaultValue(key));
}
TestKeyRow defaultNumber(const char* key, const char* title) {
  return TestKeySets::numberRow(key, title, StateFileConfig::defaultValue(key));
}

}  // namespace

// Stands first in the debug pickers, so that a forced value can be taken back by picking this
// record.
pf::Table TestKeySets::noDebugRecord() { return {{"id", ""}, {"name", "不调试"}}; }

pf::Table TestKeySets::tileRecords() {
  pf::Table list = pf::Table::array({noDebugRecord()});
  // Yields 34 tiles after the leading record, 35 in all. The created card is used at once, so the
  // range must stay within ids that CardData can build.
  for (int id = 1; id <= 34; ++id) list.push_back({{"id", id}, {"name", CardData::create(id)->getName()}});
  return list;
}

// The braces fill the first members in declaration order, so key, title and defaultValue must stay
// the first three fields of TestKeyRow. The flags start false and one is set afterwards.
TestKeyRow TestKeySets::switchRow(const std::string& key, const std::string& title, const pf::Table& defaultValue) {
  TestKeyRow row{key, title, defaultValue};
  row.isBool = true;
  return row;
}
TestKeyRow TestKeySets::numberRow(const std::string& key, const std::string& title, const pf::Table& defaultValue) {
  TestKeyRow row{key, title, defaultValue};
  row.isNumber = true;
  return row;
}
// With no flag set, the edited text is stored as text, which keeps leading zeros in values such as
// a password.
TestKeyRow TestKeySets::textRow(const std::string& key, const std::string& title, const pf::Table& defaultValue) {
  return TestKeyRow{key, title, defaultValue};
}
// An empty records array makes isPicker false, so the row falls back to an edit box; isNumber then
// decides whether its text is converted.
TestKeyRow TestKeySets::pickerRow(const std::string& key, const std::string& title, const pf::Table& defaultValue,
                                  pf::Table records, bool isNumber) {
  TestKeyRow row{key, title, defaultValue};
  row.isNumber = isNumber;
  row.pickerDataSource = std::move(records);
  return row;
}

// Gives an empty text when VKData is no table or has no uid, and the keys built from it then lack
// a suffix. A uid held as 10023 or as 10023.0 gives the same "10023", so the key does not depend
// on how the number was stored.
std::string TestKeySets::uidText() {
  const pf::Table& data = VKData();
  return data.is_object() && data.contains(kUid) ? TestItemPicker::textOf(data[kUid]) : "";
}

std::vector<TestKeyRow> TestKeySets::user() {
  // Built by hand because none of the row helpers sets isDate; the flag has the edited text
  // converted as a date.
  TestKeyRow date{"firstLaunchTime", "玩家 第一次启动游戏的手机时间", ""};
  date.isDate = true;
  return {textRow(kLoginHttpIp, "短连接 ip（切服务器）", ""),
          textRow(kIp, "长连接 ip", ""),
          numberRow(kPort, "长连接 端口", ""),
          textRow(kToken, "长连接 连接钥匙", ""),
          switchRow(kIsGuest, "玩家 是否是游客", ""),
          textRow(kUuid, "玩家 设备标识", ""),
          numberRow(kUid, "玩家 账号", ""),
          textRow(kPassword, "玩家 密码", ""),
          textRow(kNickname, "玩家 昵称", ""),
          numberRow(kSex, "玩家 性别", ""),
          numberRow(kTitleId, "玩家 称号id", ""),
          textRow(kTitle, "玩家 称号", ""),
          numberRow(kLv, "玩家 等级", ""),
          textRow(kCity, "玩家 城市", ""),
          textRow(kIcon, "玩家 头像", ""),
          switchRow(kOriginalPwd, "玩家 是否修改过密码", nullptr),
          date,
          switchRow(kDebugShenhezhong, "头像 是否审核中", ""),
          switchRow(kDebugShenhebutongguo, "头像 是否审核不通过", ""),
          numberRow(kDebugButongguoTime, "头像 审核不通过的极限时间", "")};
}

// Each default comes from StateFileConfig. The list of authorization types is plain text, for
// which there is no default helper, so its default is looked up in place.
std::vector<TestKeyRow> TestKeySets::authorize() {
  return {defaultSwitch(kIsShowFPS, "是否显示FPS"),
          defaultNumber(kDebugChannelId, "渠道号"),
          defaultSwitch(kDebugAuthOpen, "是否开启授权调试"),
          textRow(kDebugAuthTypeList, "授权列表（逗号隔开）", StateFileConfig::defaultValue(kDebugAuthTypeList)),
          defaultNumber(kDebugAuthInitTime, "授权初始化时间"),
          defaultSwitch(kDebugAuthInitSuccess, "授权初始化是否成功"),
          defaultNumber(kDebugAuthLoginTime, "授权登录时间"),
          defaultSwitch(kDebugAuthLoginSuccess, "授权登录是否成功")};
}

std::vector<TestKeyRow> TestKeySets::package() {
  // The added record 0, "无", matches the row's default "0", so the picker names it while no pay
  // type is stored.
  pf::Table payTypes = pf::Table::array({{{"id", 0}, {"name", "无"}}});
  for (const pf::Table& record : tableRecords(PayTypeConfig(), "name")) payTypes.push_back(record);
  // Just the last two rows use the uid: with uid 88 their keys end in 88, while the payment and
  // refusal counters are shared by the accounts on the device.
  const std::string uid = uidText();
  return {switchRow(kDidPayRmb, "支付 是否支付成功过", "false"),
          pickerRow(kDefaultPayType, "支付 默认支付方式", "0", payTypes),
          numberRow(kSmsPayErrorScore, "支付 短信不推荐支付积分", "0"),
          numberRow(kShowNormalBrokeChargeTimes, "破产充值 出现的次数", "0"),
          numberRow("refusedBrokePackageTimes", "破产礼包 拒绝的次数", "0"),
          numberRow(kRefusedNormalDownRoomChargeTimes, "降场充值 拒绝的次数", "0"),
          numberRow(kRefusedDownRoomPackageTimes, "降场礼包 拒绝的次数", "0"),
          numberRow(kRefusedFiveDaysPackageTimes, "五天礼包 拒绝的次数", "0"),
          textRow(std::string(kLastLuckyCellName) + uid, "幸运礼包 最后停留的格子名称", ""),
          textRow(std::string(kIsNeedNewbiePackage) + uid, "新手大礼包 是否需要展示", "")};
}

std::vector<TestKeyRow> TestKeySets::seat() {
  // Seats count from 1 for the player's own. dealCard builds the same list for the same key, so
  // both rows edit one stored value and the two lists must change together.
  const pf::Table banker = withNoDebug({{1, "自己"}, {2, "下家"}, {3, "对家"}, {4, "上家"}});
  const std::string uid = uidText();
  auto counter = [](const std::string& key, const char* title) { return numberRow(key, title, "0"); };
  // The counters titled "单机" use plain keys, while those titled "联机" end in the uid and so are
  // kept per player. The key must match the one the game writes, suffix included, or the row shows
  // another value.
  return {pickerRow(kDebugBankerIndex, "固定庄家的序号（自己是1，逆时针增加）", "", banker),
          pickerRow(kTestGuoBiaoWinPoint, "国标麻将胡牌番型", "", guoBiaoPatterns()),
          pickerRow(kTestSiChuanWinPoint, "四川麻将胡牌番型", "", siChuanPatterns()),
          switchRow(kMingGard, "是否开启明牌", "false"),
          numberRow(kAiDelayTime, "Ai延迟时间", "1"),
          switchRow(kShowDrawLevelToast, "是否显示AI动作的Toast", "false"),
          pickerRow(kLateHallId, "最后进入的大厅id", "0", tableRecords(HallConfig(), "name")),
          [] {
            // The lambda is called on the spot, which lets isJson be set on a row in the middle of
            // the list.
            TestKeyRow row{kHallEnterInfoDict, "各个大厅进入的次数", ""};
            row.isJson = true;
            return row;
          }(),
          counter(kSingleUproomCurrentRoom, "单机 上次升场开始算 在当前房间 累计局数"),
          counter(kSingleDownroomCurrentRoom, "单机 上次降场开始算 在当前房间 累计局数"),
          counter(kSingleDownroom, "单机 上次降场开始算 累计局数"),
          counter(kSingleBrokeCurrentRoom, "单机 上次破产开始算 在当前房间 累计局数"),
          counter(kSingleBroke, "单机 上次破场开始算 累计局数"),
          counter(kSingleWins, "单机 当前连赢局数"),
          counter(kSingleLoses, "单机 当前连输局数"),
          counter(kUproomCurrentRoom + uid, "联机 上次升场开始算 在当前房间 累计局数"),
          counter(kDownroomCurrentRoom + uid, "联机 上次降场开始算 在当前房间 累计局数"),
          counter(kDownroom + uid, "联机 上次降场开始算 累计局数"),
          counter(kBrokeCurrentRoom + uid, "联机 上次破产开始算 在当前房间 累计局数"),
          counter(kBroke + uid, "联机 上次破场开始算 累计局数"),
          counter(kWins + uid, "联机 当前连赢局数"),
          counter(kLoses + uid, "联机 当前连输局数")};
}

std::vector<TestKeyRow> TestKeySets::dealCard() {
  const pf::Table banker = withNoDebug({{1, "自己"}, {2, "下家"}, {3, "对家"}, {4, "上家"}});
  // These managers live only for this call; modelRecords copies what it needs from them into the
  // rows.
  DaZhongDealCardManager daZhong;
  ErRenDealCardManager erRen;
  SiChuanDealCardManager siChuan;
  auto guiYang = GuiYangZhuoJiSeatData::getClassDealCardManager();
  // The GuiYang manager may be null. Its picker then gets the lone "不调试" record, which keeps the
  // list non-empty and the row a picker rather than an edit box.
  std::vector<TestKeyRow> rows = {
      pickerRow(kDebugBankerIndex, "固定庄家的序号（自己是1，逆时针增加）", "", banker),
      pickerRow("debugRobotDealId", "发牌模型-机器人发牌类型", "",
                withNoDebug({{11, "机器人A1"}, {12, "机器人A2"}, {13, "机器人A3"}})),
      pickerRow("debugPlayerDealId", "发牌模型-玩家发牌类型", "",
                withNoDebug({{21, "玩家A1"}, {22, "玩家A2"}, {23, "玩家A3"}})),
      pickerRow("debugErRenDealModelId", "发牌模型-固定发牌模型id（二人麻将）", "", modelRecords(erRen)),
      pickerRow("debugDaZhongDealModelId", "发牌模型-固定发牌模型id（大众麻将）", "", modelRecords(daZhong)),
      pickerRow("debugSiChuanDealModelId", "发牌模型-固定发牌模型id（四川麻将）", "", modelRecords(siChuan)),
      pickerRow("debugGuiYangZhuoJiDealModelId", "发牌模型-固定发牌模型id（贵阳捉鸡）", "",
                guiYang ? modelRecords(*guiYang) : pf::Table::array({noDebugRecord()})),
      numberRow(kAkTestDealCardCount, "发牌模型-控制发牌数量", ""),
      numberRow(kAkTestDealCardDrawPro, "发牌模型-机器人控制发牌时，摸模型牌概率", ""),
      numberRow(kAkTestDealCardDrawwinPro, "发牌模型-机器人控制发牌时，自摸概率", ""),
      switchRow("debugDealCardsOpen", "控制发牌列表-是否开启", "false"),
      textRow("debugDealCards0", "控制发牌列表-自己（用空格隔开）", ""),
      textRow("debugDealCards1", "控制发牌列表-下家（用空格隔开）", ""),
      textRow("debugDealCards2", "控制发牌列表-对家（用空格隔开）", ""),
      textRow("debugDealCards3", "控制发牌列表-上家（用空格隔开）", ""),
  };
  // Listed in the order of the key numbers, which start at 0: the next player is 1 in
  // "debugDrawCard1" and in "debugDealCards1", but 2 as a value of the banker row.
  const char* places[] = {"自己", "下家", "对家", "上家"};
  // For i = 1 this gives the key "debugDrawCard1" with the title "控制摸牌-下家".
  for (int i = 0; i < 4; ++i)
    rows.push_back(pickerRow("debugDrawCard" + std::to_string(i), std::string("控制摸牌-") + places[i], "", tileRecords()));
  // A second loop rather than one shared with the draws, so the four draw rows stay together ahead
  // of the four discard rows.
  for (int i = 0; i < 4; ++i)
    rows.push_back(
        pickerRow("debugDiscardCard" + std::to_string(i), std::string("控制出牌-") + places[i], "", tileRecords()));
  // The keys from here on have no seat number, so each holds one value instead of one per seat.
  rows.push_back(pickerRow("debugZhuoJiCard", "控制翻鸡", "", tileRecords()));
  rows.push_back(switchRow("debugFlowOpen", "强制流局-是否开启", "false"));
  rows.push_back(switchRow("debugDiscardDraw", "控制打出摸的牌-是否开启", "false"));
  return rows;
}

std::vector<TestKeyRow> TestKeySets::aiToday() {
  using M = AiKParamsManager;
  auto counter = [](const char* key, const char* title) { return numberRow(key, title, "0"); };
  // The defaults of the smallest and largest k are the manager's own limits, so these rows follow
  // when the limits change. No key here ends in the uid, so accounts on one device share these
  // figures.
  return {numberRow(M::kAkTodayMinKline, "今天k的最小值", M::kMinK),
          numberRow(M::kAkTodayMaxKline, "今天k的最大值", M::kMaxK),
          switchRow(M::kAkTodayDidInitAi, "今天是否已经初始化了AI参数", "false"),
          counter(M::kAkTodayGameCount, "今天玩的游戏局数"),
          counter(M::kAkTodayWinGold, "今天的金币变化（出清空机器人后会清零）"),
          counter(M::kAkTodayWins, "今天连赢局数"),
          counter(M::kAkTodayRealWinGold, "今天不清零的金币变化"),
          counter(M::kAkTodayRealWins, "今天不清零的当前连赢局数"),
          counter(M::kAkTodayRealLoses, "今天不清零的当前连败局数"),
          counter(M::kAkTodayRealChargeRmb, "今天累计充值金额"),
          counter(M::kAkTodayRealChargeTimes, "今天累计充值次数")};
}

std::vector<TestKeyRow> TestKeySets::normalToday() {
  const std::string uid = uidText();
  // The task list is edited as JSON text, and isJson is set by hand because no row helper does it.
  TestKeyRow tasks{kTodayDidDoneTaskIdList + uid, "今天 已完成的任务列表", ""};
  tasks.isJson = true;
  // The first two keys end in the uid and are kept per player; the notice and activity keys are
  // shared. Defaults come both as the text "false" and as a bool, so code that reads defaultValue
  // has to accept either.
  return {tasks,
          switchRow(kTodayDidVipGetGiftInfo + uid, "今天 是否获取vip每日奖励信息", "false"),
          switchRow(kTodayDidShowNotice, "今天 是否已显示公告", false),
          switchRow(kIsTodayDidShowActivityAlert, "今天 是否已自动显示活动弹框", false)};
}

// These keys have no uid suffix, so a payment or a shown offer counts for the device's store,
// whichever account is logged in.
std::vector<TestKeyRow> TestKeySets::packageToday() {
  return {switchRow(kTodayDidPay, "今天 是否支付过", "false"),
          switchRow(kIsTodayDidShowSeatRecharge, "今天 是否展示过牌局充值", "false"),
          switchRow(kIsTodayDidShowFiveDaysPackage, "今天 是否展示过五天礼包", "false")};
}

}  // namespace mj
