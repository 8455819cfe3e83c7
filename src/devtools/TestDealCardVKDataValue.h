#pragma once
#include <memory>
#include <string>

#include "devtools/TestVKDataValueLayerBase.h"

namespace mj {

// The deal debug keys, with the legend of the tile ids above the grid and "重要说明", the rules of
// which key wins over which.
class TestDealCardVKDataValue : public TestVKDataValueLayerBase {
 public:
  static constexpr const char* kNoteTitle = "重要说明";

  static std::shared_ptr<TestDealCardVKDataValue> create();
  explicit TestDealCardVKDataValue(std::vector<TestKeyRow> rows);

  // "%s[%02d]" of each tile, a line for ids 1–9, 10–18, 19–27 and 28–34, beginning with a break.
  static std::string legendText();
  static std::string noteText();
  const pf::TextPtr& getLegend() const { return legend_; }
  const VKButtonPtr& getNoteButton() const { return noteButton_; }
  void showNote();

 protected:
  void buildContent() override;
  // The legend's four lines stand above the grid, not over its first row.
  float gridTopBand() const override { return 130; }

 private:
  pf::TextPtr legend_;
  VKButtonPtr noteButton_;
};

}  // namespace mj
