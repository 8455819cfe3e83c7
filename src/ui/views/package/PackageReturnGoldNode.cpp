/*
 * Shows the event's days as a one-row grid and lets the player claim today's gold. The constructor
 * only reads the record and the sign-in config; create() then runs build(), which makes the
 * banner, the grid and the button, and the grid asks gridCellAtIndex for its cells. Days count
 * from 1, so day n sits at index n - 1 in both days_ and cells_. A click locks the button and
 * sends the request, and updateAwardInfo stamps today's cell once it is given the answer.
 */
#include "ui/views/package/PackageReturnGoldNode.h"

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "services/ManagerRegistry.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/models/package/PackageManager.h"
#include "services/utils/ImageUrlFunctions.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/uikit/KitAtlas.h"
#include "ui/uikit/NetImage.h"
#include "services/utils/NodeHelpers.h"
#include "ui/views/package/PackageDialogSupport.h"

namespace mj {
namespace {

using pf::TableReader;

const pf::Size kCellSize(120, 180);
// Tags by which markClaimed finds a cell's glow and stamp again.
constexpr int kGlowTag = 1, kStampTag = 2;

}  // namespace

PackageReturnGoldNode::PackageReturnGoldNode(const pf::Table& params) {
  KitAtlas::addPlist("res/texture/package_return.plist");
  setContentSize(pf::Size(kWidth, kHeight));
  const pf::Table& info = TableReader::field(params, "huiGuiInfo");
  today_ = TableReader::fieldOr(info, "today", 0);
  days_ = TableReader::listField(info, "awardList");
  sign_ = gMgr().getPackageManager()->getHuiGuiSignConfig();
  // Without a config an empty object is used, so the later lookups fall back to their defaults.
  if (!sign_.is_object()) sign_ = pf::Table::object();
}

std::shared_ptr<PackageReturnGoldNode> PackageReturnGoldNode::create(const pf::Table& params) {
  auto page = std::make_shared<PackageReturnGoldNode>(params);
  // A separate step, because build() calls shared_from_this(), which needs a shared_ptr that
  // already owns the page.
  page->build();
  return page;
}

void PackageReturnGoldNode::build() {
  const std::string image = TableReader::fieldOr(sign_, "image", std::string("package_dlsjb_bg01.jpg"));
  auto banner = std::make_shared<NetImage>(NetImageUrl(image), "#package_dlsjb_bg01.jpg");
  banner->setContentSize(pf::Size(560, 150));
  banner->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  banner->setPosition(kWidth / 2, kHeight - 80);
  addChild(banner);
  grid_ = std::make_shared<GridViewLayer>();
  grid_->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  grid_->setRow(1);
  grid_->setCellSize(kCellSize);
  grid_->setCellPaddingSize(pf::Size(10, 0));
  grid_->setIsFillLeftRight(true);
  grid_->setAutoEnableScroll(true);
  grid_->setOnceUpdateCellCount(-1);
  grid_->setSize(pf::Size(kWidth - 20, kCellSize.height));
  grid_->setPosition(10, 90);
  grid_->setCellNumber(static_cast<int>(days_.size()));
  addChild(grid_);
  grid_->reloadView(std::nullopt, false);
  claimButton_ = ButtonHelper::createButtonWithType(kNewYellowButton, TableReader::fieldOr(sign_, "buttonTitle1", std::string()));
  claimButton_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  claimButton_->setPosition(kWidth / 2, 45);
  claimButton_->setClickedListener([this](VKButton& button, bool) { claimOnClicked(button); });
  addChild(claimButton_);
  const int count = static_cast<int>(days_.size());
  // Claimed before the page opened, so the button starts locked. With 7 days, today 7 takes
  // buttonTitle3 and today 3 takes buttonTitle2. The range test comes first because today_ is used
  // as an index.
  if (today_ >= 1 && today_ <= count && TableReader::fieldOr(days_[today_ - 1], "didAward", 0) == 2) {
    claimButton_->setEnabled(false);
    const char* title = today_ == count ? "buttonTitle3" : "buttonTitle2";
    claimButton_->setTitleForState(TableReader::fieldOr(sign_, title, std::string()), kDisabledButtonState);
  }
}

// Takes an index that counts from 1 and gives nullptr outside the list. The cell is also stored in
// cells_, where updateAwardInfo finds it.
pf::NodePtr PackageReturnGoldNode::gridCellAtIndex(GridViewLayer&, int index) {
  if (index < 1 || index > static_cast<int>(days_.size())) return nullptr;
  const pf::Table& day = days_[index - 1];
  auto cell = pf::Sprite::create("#return_cell_bg.png");
  cell->setCascadeColorEnabled(true);
  auto title = pf::Label::createWithSystemFont("第" + std::to_string(TableReader::fieldOr(day, "id", index)) + "天", "", 22);
  title->setTextColor(pf::Color4B(179, 51, 4, 255));
  title->setPosition(kCellSize.width / 2, kCellSize.height - 20);
  cell->addChild(title, 1);
  const pf::Table items = TableReader::listField(day, "items");
  // A day without items still gets a cell, with item id 0 and a count of 0.
  const pf::Table first = items.empty() ? pf::Table::object() : items[0];
  auto icon = std::make_shared<ItemNode>();
  icon->resetData(ItemData::create(pf::Table{{"id", TableReader::fieldOr(first, "id", 0)},
                                             {"count", TableReader::fieldOr(first, "count", 0LL)}}));
  icon->setScale(0.7f);
  auto button = ButtonHelper::createScaleButton(icon, PackageDialogSupport::kPressedScale, pf::Size(84, 84), false);
  button->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  button->setPosition(kCellSize.width / 2, kCellSize.height / 2 + 6);
  // The listener shares ownership of the icon, so the reference passed to the target is valid for
  // as long as the button can be tapped.
  button->setClickedListener([this, icon](VKButton& pressed, bool) {
    if (auto target = target_.as<PackageReturnPageTarget>()) target->onCellClickItem(pressed, *icon);
  });
  cell->addChild(button, 1);
  auto gold = pf::Label::createWithSystemFont(std::to_string(TableReader::fieldOr(first, "count", 0LL)) + "金币", "", 20);
  gold->setTextColor(pf::Color4B(113, 56, 21, 255));  // the cells are cream
  gold->setPosition(kCellSize.width / 2, 24);
  cell->addChild(gold, 1);
  // 2 stands for claimed and 1 for claimable; other values leave the cell plain.
  const int state = TableReader::fieldOr(day, "didAward", 0);
  if (state == 2) markClaimed(cell);
  if (state == 1) {
    auto glow = pf::Sprite::create("#return_cell_glow.png");
    glow->setPosition(kCellSize.width / 2, kCellSize.height / 2);
    // Starts transparent because the loop opens with a fade in; one pulse lasts two seconds.
    glow->setOpacity(0);
    glow->runAction(pf::RepeatForever::create(pf::Sequence::create({pf::FadeIn::create(1), pf::FadeOut::create(1)})));
    cell->addChild(glow, -1, kGlowTag);
  }
  // Grows only when needed, so cells may be built in any order; entries not built yet stay null.
  if (static_cast<int>(cells_.size()) < index) cells_.resize(index);
  cells_[index - 1] = cell;
  return cell;
}

// May run again on the same cell: the glow is removed only if present, and the tag keeps a second
// stamp from being added. The stamp comes after the greying, so that pass does not tint it.
void PackageReturnGoldNode::markClaimed(const pf::NodePtr& cell) {
  if (auto glow = cell->getChildByTag(kGlowTag)) cell->removeChild(glow);
  NodeHelpers::setChildrenColor(*cell, pf::Color3B(173, 173, 173));
  if (cell->getChildByTag(kStampTag)) return;
  auto stamp = pf::Sprite::create("#return_stamp.png");
  stamp->setPosition(kCellSize.width / 2, kCellSize.height / 2);
  cell->addChild(stamp, 3, kStampTag);
}

void PackageReturnGoldNode::claimOnClicked(VKButton& button) {
  // Locked before the request goes out, so that a second tap does not repeat it.
  button.setEnabled(false);
  button.setTitleForState(TableReader::fieldOr(sign_, "buttonTitle2", std::string()), kDisabledButtonState);
  gMgr().getPackageManager()->requestHuiGuiGetSignAward();
}

void PackageReturnGoldNode::updateAwardInfo(const pf::Table& data) {
  // The data only signals that an answer came: its fields are not read, and null changes nothing.
  if (data.is_null()) return;
  const int count = static_cast<int>(days_.size());
  // cells_ can be shorter than days_ or hold null, so both are tested.
  if (today_ >= 1 && today_ <= static_cast<int>(cells_.size()) && cells_[today_ - 1]) markClaimed(cells_[today_ - 1]);
  if (today_ == count) {
    claimButton_->setTitleForState(TableReader::fieldOr(sign_, "buttonTitle3", std::string()), kDisabledButtonState);
  }
}

}  // namespace mj
