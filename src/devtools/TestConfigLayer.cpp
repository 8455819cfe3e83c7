/*
 * Shows one row per online parameter and keeps the tester's override for each in the local data.
 * rows builds the row list from the titles and the built-in defaults; the base layer draws it and
 * reads and writes through getConfigValue and setConfigValue. Overrides are stored as text in one
 * map beside a separate on/off flag, and each change asks for a delayed save. Listing the online
 * values turns that flag off.
 */
#include "devtools/TestConfigLayer.h"

#include <utility>

#include "platform/engine/Director.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/UmengConfig.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/OnlineParamManager.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/VKData.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/NormalAlertLayer.h"
#include "devtools/TestItemPicker.h"

namespace mj {

namespace {

// Returns a reference into the local data, so writes through it change the stored map in place. A
// missing map, or a value that is no object, is replaced by an empty one.
pf::Table& overrideMap() {
  pf::Table& data = VKData();
  if (!data[kTestConfig].is_object()) data[kTestConfig] = pf::Table::object();
  return data[kTestConfig];
}

void saveSoon() {
  // Without a state no save is asked for, and the change lives in memory only.
  if (GameState* state = VKDataState()) state->delaySave(VKDataShared(), TestConfigLayer::kSaveDelay);
}

// Titles by area and meaning; the kind follows the built-in default (a truth value is a switch).
using Titles = std::vector<std::pair<std::string, std::string>>;
// In the order of the parameter key list.
const Titles& titles() {
  // A list of pairs keeps the rows in the written order, which a map would not promise. Each entry
  // becomes one row, so a key written twice would show twice.
  static const Titles map = {
      {"activityDHZXId", "活动-兑换中心文案的id"},
      {"activityOpenDHZX", "活动-是否开启《兑换中心》"},
      {"activityOpenTHDLB", "活动-是否开启《特惠大礼包》"},
      {"activityOpenWJDC", "活动-是否开启《问卷调查》"},
      {"activityOpenXSDLB", "活动-是否开启《新手大礼包》"},
      {"activityOpenZSYH", "活动-是否开启《招商银行》"},
      {"activityPopupMode", "活动-弹出模式\n1:每次启动弹出，2:每天登录弹出，其它不弹出"},
      {"aiMode1", "AI-模式1的方案选择"},
      {"arenaOpen", "竞技场-是否开启"},
      {"authorizeName", "授权登录-账号名称"},
      {"authYoukeOpen", "授权登录-是否开启游客登录"},
      {"changeAccountOpen", "用户信息-是否开启切换账户"},
      {"changeHeadOpen", "用户信息-是否开启换头像"},
      {"changeNicknameOpen", "用户信息-是否开启换昵称"},
      {"changePasswordOpen", "用户信息-是否开启设置密码"},
      {"goodsOtherInfoOpen", "商城-是否显示商品附加信息"},
      {"guideOpen", "新手引导-是否开启"},
      {"homeShowHallId", "首页-展示的大厅id"},
      {"isNeedShowVersion", "首页-是否显示版本号"},
      {"mjOpen", "玩法-是否开启更多麻将"},
      {"packageOpenAd", "礼包-是否开启广告礼包"},
      {"packageOpenHongFuBaoXiang", "礼包-是否开启《鸿福宝箱》"},
      {"packageOpenHuiGui", "礼包-是否开启《回归礼包》"},
      {"packageOpenJiangChang", "礼包-是否开启《降场礼包》"},
      {"packageOpenJuBaoPen", "礼包-是否开启《聚宝盆》"},
      {"packageOpenKuangHuan", "礼包-是否开启《狂欢礼包》"},
      {"packageOpenPoChan", "礼包-是否开启《破产礼包》"},
      {"packageOpenWuTian", "礼包-是否开启《五天礼包》"},
      {"packageOpenXianLiang", "礼包-是否开启《限量礼包》"},
      {"packageOpenXingYun", "礼包-是否开启《幸运礼包》"},
      {"packageOpenXingYunFuDai", "礼包-是否开启《幸运福袋》"},
      {"packageOpenZhuanYun", "礼包-是否开启《转运礼包》"},
      {"payCancelTitle", "支付-取消按钮文字"},
      {"payConfirmTitle", "支付-确认按钮文字"},
      {"payDefaultType", "支付-默认支付方式"},
      {"payIsNeedStoreConfirm", "支付-商城购买是否需要确认"},
      {"payIsShowIcon", "支付-是否显示支付图标"},
      {"payIsUseButtonMode", "支付-是否使用按钮模式"},
      {"payMaxRmb", "支付-单笔最大金额"},
      {"payMinRmb", "支付-单笔最小金额"},
      {"payOpen", "支付-是否开启"},
      {"payOtherIcon", "支付-其它支付图标"},
      {"payOtherIconSmall", "支付-其它支付小图标"},
      {"payOtherName", "支付-其它支付名称"},
      {"payQuickMinRmb", "支付-快捷充值最小金额"},
      {"payRmbFormat", "支付-金额格式"},
      {"payTypeList", "支付-支付方式列表"},
      {"payTypeListShenHe", "支付-审核时的支付方式列表"},
      {"payTypeListSupport", "支付-支持的支付方式列表"},
      {"payWechat", "支付-微信支付方式"},
      {"privateOpen", "私人房-是否开启"},
      {"qianyiOpen", "迁移-是否开启"},
      {"serviceCall", "客服-电话"},
      {"shareAward", "分享-奖励"},
      {"shareIsHasLink", "分享-是否带链接"},
      {"shareOpenQC", "分享-是否开启QQ空间"},
      {"shareOpenQQ", "分享-是否开启QQ"},
      {"shareOpenWX", "分享-是否开启微信"},
      {"shenHeOpen", "审核-是否开启审核模式"},
      {"signNewbieOpen", "签到-是否开启新手签到"},
      {"singleOpen", "单机-是否开启"},
      {"smsIsNeedConfirm", "支付-短信支付是否需要确认"},
      {"teQuanOpen", "特权-是否开启"},
      {"vipOpenDayAward", "VIP-是否开启每日奖励"},
      {"yhfOpen", "优惠-是否开启"},
  };
  return map;
}

// Number rows are named here and not found by the type of their default. A key listed here still
// needs an entry in titles, because rows walks only that list.
const std::vector<std::string>& numberKeys() {
  static const std::vector<std::string> keys = {"activityDHZXId", "activityPopupMode", "homeShowHallId",
                                                "payMaxRmb",      "payMinRmb",         "payQuickMinRmb"};
  return keys;
}

}  // namespace

std::shared_ptr<TestConfigLayer> TestConfigLayer::create() { return TestLayerBase::make<TestConfigLayer>(rows()); }

TestConfigLayer::TestConfigLayer(std::vector<TestKeyRow> rows) : TestTodayValueLayerBase(std::move(rows)) {}

std::vector<TestKeyRow> TestConfigLayer::rows() {
  std::vector<TestKeyRow> list;
  const pf::Table& defaults = ConfigDefaultValueMap();
  for (const auto& [key, title] : titles()) {
    // A key without a built-in default gets an empty text, so it becomes a plain text row and not
    // a switch.
    const pf::Table value = defaults.contains(key) ? defaults[key] : pf::Table("");
    TestKeyRow row{key, title, value};
    row.isBool = value.is_boolean();
    // The flag stays true once a key matches, whatever names follow in the list.
    for (const std::string& number : numberKeys()) row.isNumber = row.isNumber || number == key;
    list.push_back(row);
  }
  return list;
}

// Gives the one text form used for storing and comparing, so the truth value true and the text
// "true" end up the same.
std::string TestConfigLayer::storedText(const pf::Table& value) {
  if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
  return TestItemPicker::textOf(value);
}

void TestConfigLayer::buildContent() {
  // Runs before the base builds the rows, so the override map is already filled when they are
  // made.
  fillDefaults();
  TestTodayValueLayerBase::buildContent();
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  auto label = pf::Text::create(kSwitchTitle, "", 30);
  label->setTextColor(pf::Color4B(255, 255, 0, 255));
  label->setAnchorPoint(pf::Vec2(1, 0.5f));
  label->setPosition(screen.width / 2, screen.height - 50);
  addChild(label, 100);
  openSwitch_ = ButtonHelper::createSwitchButton();
  // A flag that was never stored counts as off.
  openSwitch_->setOn(VKData().value(kOpenTestConfig, pf::Table(false)) == true);
  openSwitch_->setAnchorPoint(pf::Vec2(0, 0.5f));
  openSwitch_->setPosition(screen.width / 2, screen.height - 50);
  // The listener captures nothing, since storeOpen needs no layer, so it can not keep the layer
  // alive.
  openSwitch_->setChangeValueListener([](VKSwitchButton& sw) { storeOpen(sw.getOn()); });
  addChild(openSwitch_, 100);
  listButton_ = ButtonHelper::createButtonWithType(kGreenButton, kListTitle);
  // The button is made last, so when there is none the rest of the layer is already complete.
  if (!listButton_) return;
  listButton_->setAnchorPoint(pf::Vec2(0, 1));
  listButton_->setPosition(0, screen.height);
  std::weak_ptr<TestConfigLayer> weak = std::static_pointer_cast<TestConfigLayer>(shared_from_this());
  listButton_->setClickedListener([weak](VKButton&, bool) {
    auto self = weak.lock();
    if (!self) return;
    // Building the message calls listOnlineValues, so opening this dialog also switches the
    // overrides off.
    auto dialog = NormalAlertLayer::create(
        {{"title", kListTitle}, {"msg", self->listOnlineValues()}, {"alignment", "左对齐"}, {"needCloseBtn", true}});
    if (dialog) self->addChild(dialog.value(), 100);
  });
  addChild(listButton_, 100);
}

// The first opening stores every row's default, so switching the overrides on reads the
// built-in defaults until a row changes.
void TestConfigLayer::fillDefaults() {
  pf::Table& map = overrideMap();
  // Only missing keys are filled, so values changed earlier survive a new opening, and a parameter
  // added to the list later gets its default then.
  for (const TestKeyRow& row : getConfigKeys())
    if (!map.contains(row.key)) map[row.key] = storedText(row.defaultValue);
  saveSoon();
}

void TestConfigLayer::storeOpen(bool on) {
  VKData()[kOpenTestConfig] = on;
  saveSoon();
}

// Falls back to defaultValue when the map, the key or the value is missing, and also for an empty
// text. What is found comes back as stored, so a switch gives the text "false" and not a truth
// value. The on/off flag is not consulted here.
pf::Table TestConfigLayer::getConfigValue(const std::string& key, const pf::Table& defaultValue) const {
  const pf::Table& data = VKData();
  if (!data.contains(kTestConfig) || !data[kTestConfig].is_object()) return defaultValue;
  const pf::Table& map = data[kTestConfig];
  const auto it = map.find(key);
  if (it == map.end() || it->is_null() || (it->is_string() && it->get<std::string>().empty())) return defaultValue;
  return *it;
}

void TestConfigLayer::setConfigValue(const std::string& key, const pf::Table& value) {
  // Null is stored as an empty text, which getConfigValue reads as not set, so writing null brings
  // the default back.
  const std::string text = value.is_null() ? "" : storedText(value);
  pf::Table& map = overrideMap();
  // Writing the same text again returns early and asks for no save. The contains check goes first
  // because indexing a missing key would add it.
  if (map.contains(key) && map[key] == pf::Table(text)) return;
  map[key] = text;
  saveSoon();
}

void TestConfigLayer::setConfigNumberValue(const std::string& key, const std::string& text) {
  // The number is turned back into text by setConfigValue, so number rows are stored in the same
  // form as the others.
  setConfigValue(key, numberOf(text));
}

std::string TestConfigLayer::listOnlineValues() {
  // The overrides go off before anything is read, so the list is not made from the tester's own
  // values. The flag is not restored afterwards; the tester has to switch it on again.
  storeOpen(false);
  // The switch exists only after buildContent, and it has to follow the flag or it would show the
  // old state.
  if (openSwitch_) openSwitch_->setOn(false);
  OnlineParamManager* params = gParamsManager();
  std::string lines;
  for (const TestKeyRow& row : getConfigKeys()) {
    std::string value;
    if (params) {
      // Switch rows are read through the version-aware getter and written as true or false; the
      // others use the plain value.
      value = row.isBool ? (params->getBoolValueWithVersionCode(row.key) ? "true" : "false")
                         : valueText(params->getNormalValue(row.key));
    }
    if (!lines.empty()) lines += "\n";
    // Without a parameter manager the value is empty, so every row still gives a line, such as
    // "payOpen=".
    lines += row.key + "=" + value;
  }
  return lines;
}

}  // namespace mj
