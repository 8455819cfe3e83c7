#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "ui/uikit/GridViewLayer.h"
#include "devtools/TestItemPicker.h"
#include "devtools/TestKeyRow.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// The persisted-key editor: one grid row per key row, each change written at once. The store
// operations read and write VKData (saved 1 s after the first change of a burst); editors of
// other stores replace them as a group.
class TestVKDataValueLayerBase : public TestLayerBase, public GridViewDelegate, public TestItemPickerTarget {
 public:
  static constexpr float kCellHeight = 80;
  static constexpr float kSaveDelay = 1;
  static constexpr float kEditWidth = 396;

  static std::shared_ptr<TestVKDataValueLayerBase> create(std::vector<TestKeyRow> rows);
  explicit TestVKDataValueLayerBase(std::vector<TestKeyRow> rows);

  const std::vector<TestKeyRow>& getConfigKeys() const { return configKeys_; }
  const GridViewLayerPtr& getGridView() const { return grid_; }

  virtual pf::Table getConfigValue(const std::string& key, const pf::Table& defaultValue) const;
  virtual void setConfigValue(const std::string& key, const pf::Table& value);
  virtual void setConfigBoolValue(const std::string& key, bool on);
  virtual void setConfigNumberValue(const std::string& key, const std::string& text);
  virtual void setConfigDateValue(const std::string& key, const std::string& text);
  virtual void setConfigJsonValue(const std::string& key, const std::string& text);

  pf::NodePtr gridCellAtIndex(GridViewLayer& grid, int index) override;
  void itemPickerDidChangeValue(TestItemPicker& picker, const pf::Table& record) override;

  // What a cell shows of a stored value: the date text of a date row, the JSON of a table.
  static std::string shownText(const TestKeyRow& row, const pf::Table& value);
  // The text read as a number (integral numbers stay integers); nothing when it is none.
  static pf::Table numberOf(const std::string& text);

 protected:
  void buildContent() override;
  // The band above the grid that stays free (the close button's).
  virtual float gridTopBand() const { return 80; }
  // Where a picker or edit box sends a typed or chosen text of the row.
  void storeText(const TestKeyRow& row, const std::string& text);

 private:
  pf::NodePtr newSwitchCell(const TestKeyRow& row, const pf::Table& value, const pf::Size& size);

  std::vector<TestKeyRow> configKeys_;
  GridViewLayerPtr grid_;
};

}  // namespace mj
