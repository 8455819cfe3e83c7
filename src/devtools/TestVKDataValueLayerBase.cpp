#include "devtools/TestVKDataValueLayerBase.h"

#include <cmath>

#include "platform/base/Json.h"
#include "platform/engine/Director.h"
#include "platform/render/LayerColor.h"
#include "platform/render/SceneRenderer.h"
#include "platform/ui/Text.h"
#include "services/utils/GameState.h"
#include "services/utils/LocalDataKeys.h"
#include "services/utils/TextFunctions.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/Utils.h"
#include "services/utils/VKData.h"
#include "ui/uikit/ButtonHelper.h"

namespace mj {

namespace {
constexpr float kTitleSize = 24;
constexpr float kBoxWidth = 420, kBoxHeight = 48;
constexpr float kEditHeight = 44;
}  // namespace

std::shared_ptr<TestVKDataValueLayerBase> TestVKDataValueLayerBase::create(std::vector<TestKeyRow> rows) {
  return TestLayerBase::make<TestVKDataValueLayerBase>(std::move(rows));
}

TestVKDataValueLayerBase::TestVKDataValueLayerBase(std::vector<TestKeyRow> rows) : configKeys_(std::move(rows)) {}

void TestVKDataValueLayerBase::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  grid_ = std::make_shared<GridViewLayer>();
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid_->setColumn(1);
  grid_->setCellNumber(static_cast<int>(configKeys_.size()));
  grid_->setCellSize(pf::Size(screen.width - 40, kCellHeight));
  grid_->setCellPaddingSize(pf::Size(0, 2));
  grid_->setViewPaddingRect(pf::Rect(20, 0, 20, 20));
  grid_->setContentSize(pf::Size(screen.width, screen.height - gridTopBand()));
  grid_->setAnchorPoint(pf::Vec2(0.5f, 0));
  grid_->setPosition(screen.width / 2, 0);
  grid_->setIsFillTopDown(true);
  grid_->setIsFillLeftRight(true);
  grid_->setAutoEnableScroll(true);
  addChild(grid_, 2);
  grid_->reloadView();
}

pf::Table TestVKDataValueLayerBase::getConfigValue(const std::string& key, const pf::Table& defaultValue) const {
  const pf::Table& data = VKData();
  const auto it = data.is_object() ? data.find(key) : data.end();
  if (it == data.end() || it->is_null() || (it->is_string() && it->get<std::string>().empty())) return defaultValue;
  return *it;
}

void TestVKDataValueLayerBase::setConfigValue(const std::string& key, const pf::Table& value) {
  if (value.is_null()) {
    VKData().erase(key);
  } else {
    VKData()[key] = value;
  }
  if (GameState* state = VKDataState()) state->delaySave(VKDataShared(), kSaveDelay);
}

void TestVKDataValueLayerBase::setConfigBoolValue(const std::string& key, bool on) {
  setConfigValue(key, on);
  if (key == kIsShowFPS) pf::SceneRenderer::setDisplayStats(on);
}

void TestVKDataValueLayerBase::setConfigNumberValue(const std::string& key, const std::string& text) {
  setConfigValue(key, numberOf(text));
}

void TestVKDataValueLayerBase::setConfigDateValue(const std::string& key, const std::string& text) {
  const std::optional<std::int64_t> time = dateStringToTimestamp(text);
  setConfigNumberValue(key, time ? std::to_string(*time) : "");
}

void TestVKDataValueLayerBase::setConfigJsonValue(const std::string& key, const std::string& text) {
  std::optional<pf::Table> decoded = pf::parseJson(text, "TestVKDataValueLayerBase");
  setConfigValue(key, decoded ? *decoded : pf::Table::object());
}

pf::Table TestVKDataValueLayerBase::numberOf(const std::string& text) {
  const std::optional<double> number = Utils::toNumber(text);
  if (!number || text.empty()) return nullptr;
  if (std::floor(*number) == *number && std::fabs(*number) < 9e15) return static_cast<long long>(*number);
  return *number;
}

std::string TestVKDataValueLayerBase::shownText(const TestKeyRow& row, const pf::Table& value) {
  if (row.isDate && value.is_number()) return dateString(value.get<std::int64_t>());
  if (row.isJson && value.is_structured()) return value.dump();
  return TestItemPicker::textOf(value);
}

void TestVKDataValueLayerBase::storeText(const TestKeyRow& row, const std::string& text) {
  if (row.isNumber) {
    setConfigNumberValue(row.key, text);
  } else if (row.isDate) {
    setConfigDateValue(row.key, text);
  } else if (row.isJson) {
    setConfigJsonValue(row.key, text);
  } else {
    setConfigValue(row.key, text);
  }
}

pf::NodePtr TestVKDataValueLayerBase::newSwitchCell(const TestKeyRow& row, const pf::Table& value, const pf::Size& size) {
  auto button = ButtonHelper::createSwitchButton();
  button->setOn(BoolWithString(pf::Table(TestItemPicker::textOf(value))));
  button->setAnchorPoint(pf::Vec2(0, 0.5f));
  button->setPosition(size.width / 2, size.height / 2);
  std::weak_ptr<TestVKDataValueLayerBase> weak =
      std::static_pointer_cast<TestVKDataValueLayerBase>(shared_from_this());
  const std::string key = row.key;
  button->setChangeValueListener([weak, key](VKSwitchButton& sw) {
    if (auto self = weak.lock()) self->setConfigBoolValue(key, sw.getOn());
  });
  return button;
}

pf::NodePtr TestVKDataValueLayerBase::gridCellAtIndex(GridViewLayer&, int index) {
  const TestKeyRow row = index >= 1 && index <= static_cast<int>(configKeys_.size()) ? configKeys_[index - 1] : TestKeyRow{};
  const pf::Table value = getConfigValue(row.key, row.defaultValue);
  const std::string shown = shownText(row, value);
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  const pf::Size size(screen.width - 40, kCellHeight);
  auto cell = pf::LayerColor::create(pf::Color4B(156, 156, 156, 255), size.width, size.height);
  auto title = pf::Text::create(row.title, "", kTitleSize);
  title->setTextColor(pf::Color4B(0, 0, 0, 255));
  title->setAnchorPoint(pf::Vec2(1, 0.5f));
  title->setPosition(size.width / 2, size.height / 2);
  cell->addChild(title);
  std::weak_ptr<TestVKDataValueLayerBase> weak =
      std::static_pointer_cast<TestVKDataValueLayerBase>(shared_from_this());
  if (row.isBool) {
    cell->addChild(newSwitchCell(row, value, size));
  } else if (row.isPicker()) {
    TestItemPicker::Params params;
    params.title = "";
    params.inputWidth = 70;
    params.defaultText = shown;
    params.target = std::dynamic_pointer_cast<ViewTarget>(shared_from_this());
    params.dataSource = row.pickerDataSource;
    auto picker = TestItemPicker::create(params);
    picker->setKeyRow(row);
    picker->setAnchorPoint(pf::Vec2(0, 0.5f));
    picker->setPosition(size.width / 2 + 20, size.height / 2);
    cell->addChild(picker, 2);
  } else {
    auto box = pf::LayerColor::create(pf::Color4B(200, 200, 200, 255), kBoxWidth, kBoxHeight);
    box->setPosition(size.width / 2 + 10, (size.height - kBoxHeight) / 2);
    cell->addChild(box);
    auto edit = getEditbox(pf::Size(kEditWidth, kEditHeight));
    edit->setFontSize(25);
    edit->setInputMode(pf::EditBoxInputMode::EmailAddress);
    if (row.key == kPassword || row.key == kToken) edit->setInputFlag(pf::EditBoxInputFlag::Password);
    edit->setText(shown);
    edit->setPosition(size.width / 2 + 20, size.height / 2);
    edit->registerEventHandler([weak, row](const std::string& event, pf::EditBox& box) {
      if (event != "changed") return;
      if (auto self = weak.lock()) self->storeText(row, box.getText());
    });
    cell->addChild(edit, 1);
  }
  return cell;
}

void TestVKDataValueLayerBase::itemPickerDidChangeValue(TestItemPicker& picker, const pf::Table& record) {
  const std::optional<TestKeyRow>& row = picker.getKeyRow();
  if (!row) return;
  const std::string id = TestItemPicker::getDataId(record);
  if (row->isNumber) {
    setConfigNumberValue(row->key, id);
  } else {
    setConfigValue(row->key, id);
  }
}

}  // namespace mj
