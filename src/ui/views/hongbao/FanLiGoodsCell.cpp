/*
 * Draws one rebate card with placeholder words and pictures, then fills it from a row in
 * resetData. The cell keeps the row pointer itself, so whoever calls getData reads and changes the
 * same row. Whether the pack is bought is not read here: the owner has to call showPayedNode.
 */
#include "ui/views/hongbao/FanLiGoodsCell.h"

#include "platform/base/TableReader.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/Sprite.h"
#include "services/utils/ImageUrlFunctions.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/views/hongbao/HongBaoArt.h"

namespace mj {
namespace {

constexpr float kIconScale = 0.9f;
constexpr int kOverlayRadius = 16;
// Colour channels here run from 0 to 1, so an alpha of 100 out of 255 becomes about 0.39.
constexpr float kOverlayOpacity = 100.f / 255;

}  // namespace

FanLiGoodsCell::FanLiGoodsCell() { build(); }

void FanLiGoodsCell::build() {
  HongBaoArt::load();
  setContentSize(pf::Size(kWidth, kHeight));
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The stretchable centre is a single point at (117, 87), so the decorated edges and corners keep
  // their shape at the preferred size.
  auto card = pf::Scale9Sprite::create(HongBaoArt::kRebateCard, pf::Rect(117, 87, 1, 1));
  card->setPreferredSize(pf::Size(kWidth, kHeight));
  card->setPosition(kWidth / 2, kHeight / 2);
  addChild(card, 0);
  title_ = pf::Label::createWithSystemFont("豪华大礼包", "", 22);
  title_->setTextColor(pf::Color4B(255, 255, 255, 255));
  title_->enableOutline(pf::Color4B(255, 255, 255, 255), 1);  // the font has no bold face
  title_->setPosition(kWidth / 2, kHeight - 30);
  addChild(title_, 1);
  icon_ = std::make_shared<NetImage>(std::nullopt, HongBaoArt::kRebateIconDefault);
  icon_->setContentSize(pf::Size(130, 130));
  icon_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  icon_->setScale(kIconScale);
  // The 130 point icon is drawn at 117 points after scaling, centred at y 324 - 122 = 202.
  icon_->setPosition(kWidth / 2, kHeight - 122);
  addChild(icon_, 1);
  info_ = std::make_shared<NetImage>(std::nullopt, HongBaoArt::kRebateInfoDefault);
  info_->setContentSize(pf::Size(160, 100));
  info_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  info_->setPosition(kWidth / 2, 104);
  addChild(info_, 1);
  auto mark = pf::Sprite::create(HongBaoArt::kRebateMark);
  mark->setPosition(54, 34);
  addChild(mark, 1);
  desc_ = pf::Label::createWithSystemFont("返1元红包", "", 20);
  desc_->setTextColor(pf::Color4B(255, 0, 0, 255));
  // Anchored at its left edge, so a longer text grows to the right, away from the mark at x 54.
  desc_->setAnchorPoint(pf::Vec2(0, 0.5f));
  desc_->setPosition(76, 34);
  addChild(desc_, 1);
  addPayedNode();
}

// A dark card-shaped veil with the bought stamp.
void FanLiGoodsCell::addPayedNode() {
  DrawingParams veil;
  veil.fillColor = pf::Color4F{0, 0, 0, kOverlayOpacity};
  payed_ = DisplayHelpers::newRoundRectNode(pf::Rect(0, 0, kWidth, kHeight), kOverlayRadius, veil);
  auto stamp = pf::Sprite::create(HongBaoArt::kBoughtStamp);
  stamp->setPosition(kWidth / 2, kHeight / 2);
  payed_->addChild(stamp);
  payed_->setVisible(false);
  // Order 5 puts the veil over the card, texts and pictures, which sit at 0 and 1.
  addChild(payed_, 5);
}

void FanLiGoodsCell::resetData(const HongBaoManager::GoodsRow& row) {
  row_ = row;
  // A null row is still stored, so getData can return null, while the card keeps what it showed.
  if (!row) return;
  const pf::Table& fields = *row;
  const auto text = [&fields](const char* key) { return pf::TableReader::fieldAs<std::string>(fields, key); };
  // Each field is applied only when present. A missing one leaves the earlier content, which on a
  // new cell is the placeholder set in build.
  if (const auto title = text("title")) title_->setString(*title);
  if (const auto icon = text("iconUrl")) icon_->setUrl(NetImageUrl(*icon));
  if (const auto info = text("infoImgUrl")) info_->setUrl(NetImageUrl(*info));
  if (const auto desc = text("desc")) desc_->setString(*desc);
}

// One way: the cell has no call that hides the veil again.
void FanLiGoodsCell::showPayedNode() { payed_->setVisible(true); }

}  // namespace mj
