#pragma once
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"
#include "platform/ui/Text.h"
#include "ui/uikit/NodeBase.h"
#include "devtools/TestKeyRow.h"
#include "devtools/TestLayerBase.h"

namespace mj {

class TestItemPicker;
using TestItemPickerPtr = std::shared_ptr<TestItemPicker>;

// Told each time a picker's id names a record of its list.
class TestItemPickerTarget : public virtual ViewTarget {
 public:
  virtual void itemPickerDidChangeValue(TestItemPicker& picker, const pf::Table& record) = 0;
};

// An input row for an id with a "选择" button beside it and the chosen record's name above it. A
// record's id is its `id` (else `id_`), compared as text; its name the first of `name`, `name_`,
// `hallName`, `hallName_`, else the id. The target hears of every id that names a record,
// the first time from inside the constructor.
class TestItemPicker : public NodeBase {
 public:
  static constexpr const char* kChooseTitle = "选择";
  static constexpr float kButtonWidth = 70;

  // params: title ("选择"), inputWidth (100), defaultText (""), target, dataSource, labelColor.
  struct Params {
    std::string title = kChooseTitle;
    float inputWidth = 100;
    std::string defaultText;
    ViewTargetPtr target;
    pf::Table dataSource;
    pf::Color4B labelColor{255, 255, 255, 255};
  };
  static TestItemPickerPtr create(const Params& params);
  explicit TestItemPicker(const Params& params);

  void updateNameWithId(const std::optional<std::string>& id);
  std::string getText() const { return input_.input->getText(); }
  void setText(const std::string& text) { input_.input->setText(text); }
  std::string getLabelString() const { return label_->getString(); }
  void setLabelString(const std::string& text) { label_->setString(text); }
  const pf::EditBoxPtr& getInput() const { return input_.input; }
  const VKButtonPtr& getChooseButton() const { return chooseButton_; }
  const pf::Table& getDataSource() const { return dataSource_; }
  const std::optional<TestKeyRow>& getKeyRow() const { return keyRow_; }
  void setKeyRow(const TestKeyRow& row) { keyRow_ = row; }

  static std::string getDataId(const pf::Table& record);
  static std::string getDataName(const pf::Table& record);
  // A table value as a text: strings as they are, integral numbers without a fraction, null empty.
  static std::string textOf(const pf::Table& value);

  // Opens the list window as a child of the target (else the parent) at z 100.
  void chooseOnClicked();

 private:
  void build(const Params& params);

  TargetRef target_;
  pf::Table dataSource_;
  TestInputRow input_;
  pf::TextPtr label_;
  VKButtonPtr chooseButton_;
  std::optional<TestKeyRow> keyRow_;
};

}  // namespace mj
