/*
 * A button whose background is a network image, fed by either of two record kinds. Each resetData
 * stores its record, clears the other kind and passes the icon's URL to show, so at most one of
 * the two records is set. initLayout has to run before them, as create sees to, because show uses
 * the image unchecked.
 */
#include "ui/views/rank/RankAwardNode.h"

#include "platform/base/TableReader.h"
#include "services/configs/ImageResConfig.h"

namespace mj {
namespace {

constexpr float kPressedScale = 1.06f;

}  // namespace

RankAwardNodePtr RankAwardNode::create(const pf::Table& params) {
  auto node = std::make_shared<RankAwardNode>(params);
  node->initLayout();
  return node;
}

RankAwardNode::RankAwardNode(const pf::Table& params) : VKButton(params) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", kSide), pf::TableReader::fieldOr(size, "height", kSide)));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
}

void RankAwardNode::initLayout() {
  const pf::Size size = getContentSize();
  image_ = std::make_shared<NetImage>(std::nullopt, std::string(ImageResConfig::ICON_D_LOAD_PNG));
  image_->setContentSize(size);
  image_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  image_->setPosition(size.width / 2, size.height / 2);
  addChild(image_);
  setNormalBackground(image_);
  setOnScale(kPressedScale);
}

void RankAwardNode::resetData(const RankAwardDataPtr& award) {
  // given_ marks the first call: without it a first null award would equal the empty field and be
  // skipped. Records are compared by pointer, so the same object with changed contents does not
  // redraw.
  if (given_ && award == award_ && !tier_) return;
  given_ = true;
  award_ = award;
  tier_ = nullptr;
  show(award != nullptr, award ? award->getAwardIconUrl() : std::string());
}

void RankAwardNode::resetData(const RankmatchRankConfigDataPtr& tier) {
  if (given_ && tier == tier_ && !award_) return;
  given_ = true;
  tier_ = tier;
  award_ = nullptr;
  show(tier != nullptr, tier ? tier->getAwardIconUrl() : std::string());
}

void RankAwardNode::show(bool hasRecord, const std::string& url) {
  if (!hasRecord) {
    image_->setVisible(true);
    return;
  }
  if (url.empty()) {
    image_->setVisible(false);
    return;
  }
  image_->setUrl(url);
  image_->setVisible(true);
}

}  // namespace mj
