/*
 * Builds the player's own row under the arena standings by adding an enter button and a points box
 * to the common own row. The page calls resetData with the season's state, which decides whether
 * the button or the tier prize is shown. Clicks on the button go to the row's target.
 */
#include "ui/views/rankarena/RankarenaRankSelfNode.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/rankarena/RankarenaManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/rankarena/RankarenaRankTableCell.h"

namespace mj {
namespace {

// Distance from the row's right edge to the button's centre: in a row 662 wide the centre is at
// 572.
constexpr float kButtonFromRight = 90;

}  // namespace

std::shared_ptr<RankarenaRankSelfNode> RankarenaRankSelfNode::create(const pf::Size& size) {
  auto row = std::make_shared<RankarenaRankSelfNode>(pf::Table{{"size", {{"width", size.width}, {"height", size.height}}}});
  row->initLayout();
  return row;
}

// Stores the icon and label in titleIcon_ and points_. resetData uses both without a check, so
// this has to run before the first reset with a row.
pf::NodePtr RankarenaRankSelfNode::newValueNode() {
  return newArenaPointsNode(titleIcon_, points_, pf::Color4B(255, 255, 255, 255));
}

void RankarenaRankSelfNode::initLayout() {
  RankSelfNode::initLayout();
  const pf::Size size = getContentSize();
  enter_ = ButtonHelper::createButtonWithType(kA2YellowButton, "进   入");
  enter_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  enter_->setPosition(size.width - kButtonFromRight, size.height / 2);
  // The row owns the button, so the listener holds the row weakly to avoid a cycle.
  std::weak_ptr<RankarenaRankSelfNode> weak = std::static_pointer_cast<RankarenaRankSelfNode>(shared_from_this());
  enter_->setClickedListener([weak](VKButton& button, bool) {
    auto self = weak.lock();
    if (!self) return;
    if (auto target = self->target_.as<RankarenaRankSelfNodeTarget>()) target->rankarenaRankSelfNodeClickedEnter(*self, button);
  });
  addChild(enter_, 5);
}

void RankarenaRankSelfNode::resetData(int seasonId, const RankarenaSeasonPlayerDataPtr& row, bool ended,
                                      const std::string& valueFormat) {
  data_ = row;
  if (!row) return;
  parts_.fillPlayer(*row, 0.45f, false);
  showArenaTitle(*titleIcon_, row.get());
  points_->setString(arenaPoints(valueFormat, row->getValue()));
  // The tier is kept while the season still runs, though its prize appears only after the end. An
  // ended season without a tier for this rank shows neither prize nor button.
  tier_ = gMgr().getRankarenaManager()->getSeasonAwardConfigDataBySeasonId(seasonId, row->getRank());
  if (ended) parts_.award->resetData(std::static_pointer_cast<RankAwardData>(tier_));
  parts_.award->setVisible(ended && tier_ != nullptr);
  enter_->setVisible(!ended);
}

}  // namespace mj
