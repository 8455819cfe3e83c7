#include "devtools/TestPackageSettingLayer.h"

#include <cstdio>
#include <ctime>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/configs/ItemIdConfig.h"
#include "services/models/bag/BagManager.h"
#include "services/models/login/LoginManager.h"
#include "services/models/package/PackageManager.h"
#include "services/models/relief/ReliefManager.h"
#include "services/models/user/UserManager.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/VKData.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {

namespace {

void saveSoon() { saveVKDataLater(); }

pf::Table& settings() {
  pf::Table& data = VKData();
  if (!data[kTestConfig].is_object()) data[kTestConfig] = pf::Table::object();
  return data[kTestConfig];
}

TestKeyRow numberRow(const char* key, const char* title, pf::Table shown) {
  TestKeyRow row{key, title, std::move(shown)};
  row.isNumber = true;
  return row;
}
TestKeyRow switchRow(const char* key, const char* title) {
  TestKeyRow row{key, title, false};
  row.isBool = true;
  return row;
}

std::string yesNo(bool value) { return value ? "true" : "false"; }
std::string payDate(std::int64_t time) { return time > 0 ? dateString(time) : "未充值"; }

}  // namespace

std::shared_ptr<TestPackageSettingLayer> TestPackageSettingLayer::create() {
  return TestLayerBase::make<TestPackageSettingLayer>();
}

std::vector<TestKeyRow> TestPackageSettingLayer::rows() {
  return {numberRow("testPackageRegisterDays", "注册时间", 1),
          numberRow("testPackageActiviteDays", "活跃天数", 1),
          switchRow("testPackageActiveDaysPayed", "活跃天数内是否付费过"),
          switchRow("testPackageHasRelief", "是否领取完救济"),
          switchRow("testPackageIsRefusedBrokeRecharge", "是否拒绝过破产快充／礼包"),
          switchRow("testPackageIsPayed", "是否付过费"),
          numberRow("testPackageTotalPay", "总付费(分)", "0"),
          numberRow("testPackageCountPayTimes", "付费次数", "0"),
          numberRow("testPackageCountPayDays", "付费天数", "0"),
          numberRow("testPackageLastPay", "最后一次付费(元)", "0")};
}

TestPackageSettingLayer::TestPackageSettingLayer() : TestVKDataValueLayerBase(rows()) {}

pf::Table TestPackageSettingLayer::getConfigValue(const std::string& key, const pf::Table& defaultValue) const {
  const pf::Table& data = VKData();
  if (!data.is_object() || !data.contains(kTestConfig) || !data[kTestConfig].is_object()) return defaultValue;
  const pf::Table& map = data[kTestConfig];
  const auto it = map.find(key);
  if (it == map.end() || it->is_null() || (it->is_string() && it->get<std::string>().empty())) return defaultValue;
  return *it;
}

void TestPackageSettingLayer::setConfigValue(const std::string& key, const pf::Table& value) {
  settings()[key] = value;
  saveSoon();
}

void TestPackageSettingLayer::setConfigNumberValue(const std::string& key, const std::string& text) {
  const pf::Table number = numberOf(text);
  if (number.is_null()) {
    // A cleared or wrong text leaves the row unset: the manager reads it as absent again.
    settings().erase(key);
    saveSoon();
    return;
  }
  setConfigValue(key, number);
}

void TestPackageSettingLayer::setConfigBoolValue(const std::string& key, bool on) { setConfigValue(key, on); }

void TestPackageSettingLayer::switchButtonOnClicked(VKSwitchButton& button) {
  VKData()[kIsUsePackageTestConfig] = button.getOn();
  saveSoon();
}

void TestPackageSettingLayer::buildContent() {
  TestVKDataValueLayerBase::buildContent();
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  std::weak_ptr<TestPackageSettingLayer> weak = std::static_pointer_cast<TestPackageSettingLayer>(shared_from_this());
  const float rowY = screen.height - 110;

  switch_ = newSwitchButton(kSwitchTitle, pf::TableReader::fieldOr(VKData(), kIsUsePackageTestConfig, false));
  switch_.node->setPosition(170, rowY);
  switch_.switchButton->setChangeValueListener([weak](VKSwitchButton& button) {
    if (auto self = weak.lock()) self->switchButtonOnClicked(button);
  });
  addChild(switch_.node, 5);

  gold_ = newInput(kGoldTitle, 200, "0");
  gold_.node->setPosition(480, rowY);
  addChild(gold_.node, 5);

  struct Spec {
    const char* title;
    float x;
    std::function<void(TestPackageSettingLayer&)> action;
  };
  const Spec buttons[] = {
      {kConfirmTitle, 720, [](TestPackageSettingLayer& self) { self.confirmGold(self.gold_.input->getText()); }},
      {kPreviewTitle, 920, [](TestPackageSettingLayer& self) { self.showPreview(); }},
  };
  for (const Spec& spec : buttons) {
    auto button = ButtonHelper::createButtonWithType(kNewYellowButton, spec.title);
    if (!button) continue;
    button->setScale(0.8f);
    button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
    button->setPosition(spec.x, rowY);
    auto action = spec.action;
    button->setClickedListener([weak, action](VKButton&, bool) {
      if (auto self = weak.lock()) action(*self);
    });
    addChild(button, 5);
  }
}

void TestPackageSettingLayer::confirmGold(const std::string& text) {
  auto bag = gMgr().getBagManager();
  if (!bag) return;
  const std::int64_t uid = pf::TableReader::fieldOr<std::int64_t>(VKData(), kUid, 0);
  const std::int64_t gold = gMgr().getUserManager()->getGold().value_or(0);
  if (gold > 0) bag->requestAddItems(uid, {{{"id", ItemId::kGold}, {"count", -gold}}});
  const pf::Table wanted = numberOf(text);
  if (wanted.is_number() && wanted.get<double>() != 0)
    bag->requestAddItems(uid, {{{"id", ItemId::kGold}, {"count", wanted.get<std::int64_t>()}}});
}

std::string TestPackageSettingLayer::previewText() {
  auto package = gMgr().getPackageManager();
  auto login = gMgr().getLoginManager();
  auto relief = gMgr().getReliefManager();
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  const long long times = package->getCountPayTimes();
  char average[32];
  // The average payment in yuan; the total is kept in fen.
  std::snprintf(average, sizeof average, "%.2f", times > 0 ? package->getTotalPay() / 100.0 / times : 0.0);
  char text[1024];
  std::snprintf(text, sizeof text,
                "当前时间：%s\n注册时间：%s\n登录时间：%s\n活跃天数：%s\n首次充值时间：%s\n最后充值时间：%s\n是否充值过：%s\n"
                "今天是否充值：%s\n今天领取救济次数：%s\n今天是否拒绝过快充破产：%s\n付费均值：%s",
                dateString(now).c_str(), dateString(login->getRegisterTime().value_or(0)).c_str(),
                dateString(package->getDateLastLogout()).c_str(), std::to_string(package->getActivedDays()).c_str(),
                payDate(package->getDateFirstPay()).c_str(), payDate(package->getDateLastPay()).c_str(),
                yesNo(package->isPayed()).c_str(), yesNo(package->todayIsPayed()).c_str(),
                std::to_string(relief->getDidAwardTimes()).c_str(), yesNo(package->isRefusedBrokeRecharge()).c_str(),
                average);
  return text;
}

NormalAlertLayerPtr TestPackageSettingLayer::showPreview() {
  auto dialog = NormalAlertLayer::create({{"title", "预览窗口"},
                                          {"msg", previewText()},
                                          {"alignment", "左对齐"},
                                          {"needCloseBtn", true},
                                          {"rightBtnTitle", "关   闭"},
                                          {"rightBtnType", 1}});
  if (!dialog) return nullptr;
  dialog.value()->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  addChild(dialog.value(), 100);
  return dialog.value();
}

}  // namespace mj
