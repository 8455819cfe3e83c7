#pragma once
#include <memory>
#include <string>

#include "ui/views/game/table/SeatPairGroupNode.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// The table's meld choice panel on the table background, fed from a typed meld text (see
// TestCardText) and shown again on every change of the text.
class TestPairGroupNode : public TestLayerBase {
 public:
  static constexpr const char* kPairsTitle = "上牌列表（逗号隔开）";
  static constexpr const char* kDefaultPairs = "6,2;7,4;10,5";
  static constexpr float kInputWidth = 400;
  // The panel's centre above the screen's bottom, in units of the panel's own scale base.
  static constexpr float kPanelHeight = 300;

  static std::shared_ptr<TestPairGroupNode> create();
  TestPairGroupNode();

  void updatePairs(const std::string& text);

  const std::shared_ptr<SeatPairGroupNode>& getPanel() const { return panel_; }
  const TestInputRow& getPairsRow() const { return pairsRow_; }

 protected:
  void buildContent() override;

 private:
  void centrePanel(std::size_t count);

  std::shared_ptr<SeatPairGroupNode> panel_;
  TestInputRow pairsRow_;
};

}  // namespace mj
