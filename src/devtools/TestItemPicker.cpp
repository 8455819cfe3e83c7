/*
 * Turns an id, typed or picked from a list window, into a record of the data source, shows the
 * record's name and passes the record to the target. Both ways in meet in updateNameWithId: the
 * edit box passes its text there, while the window's callback first writes the picked id into the
 * box. Ids are compared as text, so the number 5 and the string "5" name the same record.
 */
#include "devtools/TestItemPicker.h"

#include <cmath>
#include <cstdlib>

#include "services/utils/Log.h"
#include "services/utils/NodeHelpers.h"
#include "devtools/TestItemPickerNode.h"

namespace mj {

namespace {
constexpr float kButtonFontSize = 30;
constexpr float kButtonGap = 10;
constexpr float kLabelSize = 20;
constexpr float kRemoveListDelay = 0.05f;

// The whole text must be a number: "12a" gives nullopt, "1e3" gives 1000 and "7.9" gives 7,
// because the cast drops the fraction.
std::optional<long long> integerOf(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end == text.c_str() || *end != '\0' || !std::isfinite(value)) return std::nullopt;
  return static_cast<long long>(value);
}
}  // namespace

// build runs after make_shared because shared_from_this does not work inside the constructor.
TestItemPickerPtr TestItemPicker::create(const Params& params) {
  auto picker = std::make_shared<TestItemPicker>(params);
  picker->build(params);
  return picker;
}

TestItemPicker::TestItemPicker(const Params& params) : target_(params.target), dataSource_(params.dataSource) {}

void TestItemPicker::build(const Params& params) {
  // Children of this node hold the callbacks, so a strong pointer in them would form a cycle and
  // keep the picker alive.
  std::weak_ptr<TestItemPicker> weak = std::static_pointer_cast<TestItemPicker>(shared_from_this());
  input_ = TestLayerBase::newInput(params.title, params.inputWidth, params.defaultText,
                                   [weak](pf::EditBox&, const std::string& text) {
                                     if (auto self = weak.lock()) self->updateNameWithId(text);
                                   });
  const pf::Size row = input_.node->getContentSize();
  // The extra 80 is the gap of 10 plus the button's 70; the extra 20 matches the font size of the
  // label above the row.
  setContentSize(pf::Size(row.width + 80, row.height + 20));
  input_.node->setAnchorPoint(pf::Vec2(0, 0));
  input_.node->setPosition(0, 0);
  addChild(input_.node, 1);

  chooseButton_ = TestLayerBase::getButton(kChooseTitle, kButtonFontSize, kButtonWidth);
  chooseButton_->setAnchorPoint(pf::Vec2(0, 0.5f));
  chooseButton_->setPosition(row.width + kButtonGap, row.height / 2);
  chooseButton_->setClickedListener([weak](VKButton&, bool) {
    if (auto self = weak.lock()) self->chooseOnClicked();
  });
  addChild(chooseButton_);

  label_ = pf::Text::create("", "", kLabelSize);
  label_->setTextColor(params.labelColor);
  label_->setAnchorPoint(pf::Vec2(0.5f, 0));
  label_->setPosition(row.width / 2, row.height);
  addChild(label_, 1);
  // Must come last, as it writes to label_; a default that names a record reaches the target
  // before create returns.
  updateNameWithId(params.defaultText);
}

std::string TestItemPicker::textOf(const pf::Table& value) {
  if (value.is_null()) return "";
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) {
    const double number = value.get<double>();
    // A whole float prints as an integer, so 3.0 gives "3" and matches the id 3, while 2.5 goes on
    // to dump. The bound keeps the cast within long long.
    if (std::floor(number) == number && std::fabs(number) < 1e15) return std::to_string(static_cast<long long>(number));
  }
  return value.dump();
}

std::string TestItemPicker::getDataId(const pf::Table& record) {
  if (!record.is_object()) return "";
  // A present but null `id` still wins over `id_` and gives an empty text; getDataName, in
  // contrast, skips null fields.
  if (record.contains("id")) return textOf(record["id"]);
  if (record.contains("id_")) return textOf(record["id_"]);
  return "";
}

std::string TestItemPicker::getDataName(const pf::Table& record) {
  if (record.is_object()) {
    for (const char* field : {"name", "name_", "hallName", "hallName_"})
      if (record.contains(field) && !record[field].is_null()) return textOf(record[field]);
  }
  return getDataId(record);
}

void TestItemPicker::updateNameWithId(const std::optional<std::string>& id) {
  if (!id) {
    printInfo("WARN TestItemPicker updateNameWithId without an id");
    return;
  }
  if (!dataSource_.is_array()) return;
  for (const pf::Table& record : dataSource_) {
    // With duplicate ids the first record wins; an id that matches none leaves the label unchanged
    // and the target untold.
    if (getDataId(record) != *id) continue;
    label_->setString(getDataName(record));
    if (auto target = target_.as<TestItemPickerTarget>()) target->itemPickerDidChangeValue(*this, record);
    return;
  }
}

void TestItemPicker::chooseOnClicked() {
  const std::optional<long long> number = integerOf(getText());
  std::optional<std::string> selected;
  // Going through a number lets "7.0" mark the row with id 7; text that is no number opens the
  // list with no row marked.
  if (number) selected = std::to_string(*number);
  auto window = TestItemPickerNode::create(selected, dataSource_);
  std::weak_ptr<TestItemPicker> weak = std::static_pointer_cast<TestItemPicker>(shared_from_this());
  window->setCallBack([weak](TestItemPickerNode& list, const pf::Table& record) {
    auto self = weak.lock();
    if (!self) return;
    const std::string id = getDataId(record);
    self->setText(id);
    self->updateNameWithId(id);
    // The call comes from a row of this very window, so removal waits until the click handler has
    // returned, and keep holds the window until then.
    auto keep = list.shared_from_this();
    NodeHelpers::performWithDelay(list, [keep] { keep->removeFromParent(); }, kRemoveListDelay);
  });
  auto targetNode = std::dynamic_pointer_cast<pf::Node>(target_.get());
  pf::Node* parent = targetNode ? targetNode.get() : getParent();
  if (parent) parent->addChild(window, 100);
}

}  // namespace mj
