#pragma once
#include <memory>
#include <string>

#include "platform/base/Table.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "ui/uikit/NodeBase.h"
#include "ui/uikit/RichLabel.h"

namespace mj {

// One team's gold total under its column of the standings: the title above a yellow plate (red for
// the leading team), stretched sideways by the given scale, with the gold icon and the signed total
// on it. Its origin is the plate's centre.
class SituationTotalGoldNode : public NodeBase {
 public:
  static constexpr const char* kYellowFrame = "table_settle_yellow.png";
  static constexpr const char* kRedFrame = "table_settle_red.png";
  static constexpr const char* kGoldIcon = "res/image/icon/icon_small_gold.png";

  static std::shared_ptr<SituationTotalGoldNode> create(const std::string& title, float scaleX = 1);
  SituationTotalGoldNode(const std::string& title, float scaleX);

  // {gold, isShowRedBg}.
  void reloadView(const pf::Table& info);
  // The markup of a total: "+" and the number in yellow above 0, "-" and the number in white below,
  // a white "0" at 0.
  static std::string goldMarkup(long long gold);

  bool getIsRed() const { return isRed_; }
  const pf::SpritePtr& getBackground() const { return background_; }
  const RichLabelPtr& getGoldLabel() const { return goldLabel_; }
  const pf::LabelPtr& getTitleLabel() const { return titleLabel_; }

 private:
  void initLayout(const std::string& title, float scaleX);

  bool isRed_ = false;
  pf::SpritePtr background_;
  RichLabelPtr goldLabel_;
  pf::LabelPtr titleLabel_;
};

using SituationTotalGoldNodePtr = std::shared_ptr<SituationTotalGoldNode>;

}  // namespace mj
