#include "devtools/TestSocketRequestTimeLayer.h"

#include <cstdio>

#include "platform/base/TableReader.h"
#include "platform/engine/Director.h"
#include "platform/render/Label.h"
#include "platform/render/LayerColor.h"
#include "services/network/SocketRequestTimes.h"
#include "services/utils/UserDefaultManager.h"

namespace mj {

namespace {
constexpr float kValueSize = 22;
const float kValueLeft[] = {120, 302, 539, 776};

std::string formatted(const char* pattern, double value) {
  char text[64];
  std::snprintf(text, sizeof text, pattern, value);
  return text;
}

pf::LabelPtr text(const std::string& value, const pf::Color4B& color) {
  auto label = pf::Label::createWithSystemFont(value, "", kValueSize);
  label->setTextColor(color);
  return label;
}
}  // namespace

std::shared_ptr<TestSocketRequestTimeLayer> TestSocketRequestTimeLayer::create() {
  return TestLayerBase::make<TestSocketRequestTimeLayer>();
}

void TestSocketRequestTimeLayer::buildContent() {
  const pf::Table stored = getValue(SocketRequestTimes::kKey);
  records_ = stored.is_array() ? stored : pf::Table::array();
  rowCount_ = static_cast<int>(records_.size());
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  clearButton_ = getButton("清空数据", 32, 160, 60, pf::Color4B(0, 200, 0, 255));
  clearButton_->setAnchorPoint(pf::Vec2(0, 1));
  clearButton_->setPosition(10, screen.height - 10);
  std::weak_ptr<TestSocketRequestTimeLayer> weak =
      std::static_pointer_cast<TestSocketRequestTimeLayer>(shared_from_this());
  clearButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->clearData();
  });
  addChild(clearButton_, 3);
  buildList();
  reloadList(rowCount_);
}

std::vector<std::string> TestSocketRequestTimeLayer::valueTexts(const pf::Table& record) {
  const double count = pf::TableReader::fieldOr<double>(record, "count", 0);
  const double total = pf::TableReader::fieldOr<double>(record, "totalClock", 0);
  return {formatted("%.6f    ", pf::TableReader::fieldOr<double>(record, "clock", 0)),
          formatted(" %.6f    ", pf::TableReader::fieldOr<double>(record, "maxClock", 0)),
          formatted(" %.6f    ", count > 0 ? total / count : 0),
          formatted(" %.6f", pf::TableReader::fieldOr<double>(record, "minClock", 0))};
}

pf::NodePtr TestSocketRequestTimeLayer::gridCellAtIndex(GridViewLayer&, int index) {
  const pf::Size size = rowSize();
  auto cell = pf::Node::create();
  cell->setContentSize(size);
  cell->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  cell->addChild(pf::LayerColor::create(pf::Color4B(150, 150, 150, 255), size.width, size.height));
  if (index > static_cast<int>(records_.size())) return cell;  // a row without a record is empty
  const pf::Table& record = records_[static_cast<std::size_t>(index - 1)];
  const pf::Color4B black(0, 0, 0, 255), white(255, 255, 255, 255);
  auto name = text("[ " + pf::TableReader::fieldOr(record, "name", "") + " ]", black);
  name->setPosition(size.width / 2, size.height * 3 / 4);
  cell->addChild(name);
  const char* labels[] = {"耗时:", "最大耗时:", "平均耗时:", "最小耗时:"};
  const std::vector<std::string> values = valueTexts(record);
  for (int i = 0; i < 4; ++i) {
    auto label = text(std::string(labels[i]) + values[static_cast<std::size_t>(i)], white);
    label->setAnchorPoint(pf::Vec2(0, 0.5f));
    label->setPosition(kValueLeft[i], size.height / 4);
    cell->addChild(label);
  }
  return cell;
}

void TestSocketRequestTimeLayer::clearData() {
  setValue(SocketRequestTimes::kKey, pf::Table::array());
  records_ = pf::Table::array();
  reloadList(rowCount_);
}

}  // namespace mj
