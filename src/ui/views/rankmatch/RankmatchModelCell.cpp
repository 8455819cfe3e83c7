/*
 * Builds a two-line tab button and fills it from the data it is handed. create constructs the cell
 * and then runs initLayout, which makes the labels and the badge that resetData writes to without
 * checking them, so a cell constructed directly needs initLayout before its first resetData. The
 * sign-up state is asked from the manager on each resetData and not followed in between, so the
 * badge is as fresh as the last call.
 */
#include "ui/views/rankmatch/RankmatchModelCell.h"

#include "platform/base/TableReader.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ImageResConfig.h"
#include "services/models/rankmatch/RankmatchManager.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/views/rank/RankArt.h"
#include "ui/views/rank/RankTabCell.h"

namespace mj {
namespace {

constexpr float kBadgeX = 44;
constexpr float kBadgeBelowTop = 16;

pf::LabelPtr label() {
  auto text = pf::Label::createWithSystemFont("", "", RankmatchModelCell::kTextSize);
  text->setTextColor(pf::Color4B(89, 40, 0, 255));
  return text;
}

}  // namespace

RankmatchModelCellPtr RankmatchModelCell::create(const pf::Table& params) {
  auto cell = std::make_shared<RankmatchModelCell>(params);
  cell->initLayout();
  return cell;
}

RankmatchModelCell::RankmatchModelCell(const pf::Table& params)
    : VKButton(pf::Table{{"isSwallowTouches", false}}) {
  const pf::Table& size = pf::TableReader::field(params, "size");
  setContentSize(pf::Size(pf::TableReader::fieldOr(size, "width", RankTabCell::kWidth),
                          pf::TableReader::fieldOr(size, "height", RankTabCell::kHeight)));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
}

void RankmatchModelCell::initLayout() {
  RankArt::load();
  addTabFaces(*this, RankArt::kTabNormal, RankArt::kTabOn);
  const pf::Size size = getContentSize();
  title_ = label();
  // The title stands on its bottom edge and the sub-title hangs from its top edge, each kGap from
  // the middle, so with kGap 2 the two stay 4 apart however tall the text is.
  title_->setAnchorPoint(pf::Vec2(0.5f, 0));
  title_->setPosition(size.width / 2, size.height / 2 + kGap);
  addChild(title_, 1);
  subTitle_ = label();
  subTitle_->setAnchorPoint(pf::Vec2(0.5f, 1));
  subTitle_->setPosition(size.width / 2, size.height / 2 - kGap);
  addChild(subTitle_, 1);
  badge_ = CompatDisplay::newSprite(ImageResConfig::BTN_GZ_YBM_PNG);
  badge_->setPosition(kBadgeX, size.height - kBadgeBelowTop);
  badge_->setVisible(false);
  addChild(badge_, 2);
}

void RankmatchModelCell::resetData(const RankDataPtr& tab) {
  // Data of another kind casts to null and is shown like no data: both texts empty, and the
  // sign-up asked for id 0.
  data_ = std::dynamic_pointer_cast<RankmatchModelData>(tab);
  title_->setString(data_ ? data_->getTitle() : std::string());
  subTitle_->setString(data_ ? data_->getSubTitle() : std::string());
  badge_->setVisible(gMgr().getRankmatchManager()->isDidSignupForModelId(data_ ? data_->getId() : 0));
}

}  // namespace mj
