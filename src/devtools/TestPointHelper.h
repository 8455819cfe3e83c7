#pragma once
#include <memory>
#include <string>

#include "platform/render/Label.h"
#include "platform/render/Scale9Sprite.h"
#include "rules/mahjongLogic/CardData.h"
#include "rules/mahjongLogic/PairData.h"
#include "ui/views/game/seat/HandAndPairNode.h"
#include "devtools/TestLayerBase.h"

namespace mj {

// Steps through the national-standard pattern table: each tap of "点击查看例子" shows the next
// row's name, help text and demo hand, framed like the table's pattern tip. The row reached is kept
// for the whole process, so reopening the window goes on where it stopped.
class TestPointHelper : public TestLayerBase {
 public:
  static constexpr const char* kShowTitle = "点击查看例子";

  static std::shared_ptr<TestPointHelper> create();
  // The row index of the process; 0 before the first tap.
  static int& rowIndex();

  void showNext();
  void showHuCardCondition(const std::string& title, const CardDataArr& hand, const PairDataArr& melds,
                           const std::string& help);

  const VKButtonPtr& getShowButton() const { return showButton_; }
  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }
  const pf::LabelPtr& getDescLabel() const { return descLabel_; }
  const std::shared_ptr<HandAndPairNode>& getHandNode() const { return handNode_; }

 protected:
  void buildContent() override;

 private:
  void buildTip();

  VKButtonPtr showButton_;
  pf::LabelPtr titleLabel_;
  pf::Scale9SpritePtr frame_;
  pf::LabelPtr descLabel_;
  std::shared_ptr<HandAndPairNode> handNode_;
};

}  // namespace mj
