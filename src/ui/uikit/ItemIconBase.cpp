/*
 * Supplies the catalogue lookups, the clip shape and the handling of picture and amount that the
 * concrete icons build on. The base creates iconImage_ but adds it to no parent; each derived
 * constructor does that. A derived resetData must store data_ before it calls showIcon, which
 * reads the record's id to choose the fallback picture.
 */
#include "ui/uikit/ItemIconBase.h"

#include "services/ManagerRegistry.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/ImageResConfig.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "services/models/item/ItemManager.h"

namespace mj {

ItemIconBase::ItemIconBase(const pf::Size& size, const std::optional<std::string>& defaultImage)
    : builtDefault_(defaultImage) {
  setContentSize(size);
  setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  iconImage_ = std::make_shared<NetImage>(std::nullopt, defaultImage);
  iconImage_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  iconImage_->setContentSize(size);
}

ItemDataPtr ItemIconBase::configOf(const ItemDataPtr& item) {
  return item ? gMgr().getItemManager()->getItemConfigDataWithId(item->getId()) : nullptr;
}

std::optional<pf::Color3B> ItemIconBase::qualityColorOf(const ItemDataPtr& row) {
  if (!row) return std::nullopt;
  const ItemQualityDataPtr quality = gMgr().getItemManager()->getItemQualityDataWithId(row->getQuality());
  return quality ? quality->getColorData() : std::nullopt;
}

pf::ClippingNodePtr ItemIconBase::newOctagonClip(const pf::Size& size, float cut) {
  RectCuts cuts;
  // Equal cuts on both sides of each corner make the slanted edges run at 45 degrees.
  cuts.width1 = cuts.width2 = cuts.width3 = cuts.width4 = cut;
  cuts.width5 = cuts.width6 = cuts.width7 = cuts.width8 = cut;
  return pf::ClippingNode::create(
      DisplayHelpers::newRectNode(pf::Rect(-size.width / 2, -size.height / 2, size.width, size.height), cuts));
}

std::optional<std::string> ItemIconBase::packagedPictureOf(int itemId) {
  if (itemId == ItemId::kGold) return std::string("res/") + ImageResConfig::ICON_MIDDLE_GOLD_PNG;
  if (itemId == ItemId::kDiamond) return std::string("res/") + ImageResConfig::ICON_MIDDLE_DIAMOND_PNG;
  return std::nullopt;
}

void ItemIconBase::showCountText(RichLabel& label, const std::string& text, const pf::Color3B& colour) {
  // The colour goes into the defaults before the text is set, so that the text is built with it.
  // Equal text is cleared first, or the label could keep its earlier build.
  label.getDefaults().fontColor = colour;
  if (label.getString() == text) label.clearCurrentText();
  label.setString(text);
  label.setVisible(true);
}

void ItemIconBase::showIcon(const std::optional<std::string>& url) {
  // The fallback is worked out again on each call, so an icon reused for another item after gold
  // returns to builtDefault_. It is set before the address so that it is in place when loading
  // starts.
  if (!chosenDefault_) {
    const auto packaged = data_ ? packagedPictureOf(data_->getId()) : std::nullopt;
    iconImage_->setDefaultSpriteName(packaged ? packaged : builtDefault_);
  }
  iconImage_->setUrl(url);
}

void ItemIconBase::applyDefaultImage(const std::string& name) {
  // Nothing resets this flag, so the chosen default also outranks the packaged pictures for every
  // record shown later.
  chosenDefault_ = true;
  iconImage_->setDefaultSpriteName(name);
  // An icon without an address shows the new default now; one with an address keeps its picture.
  const auto& url = iconImage_->getUrl();
  if (!url || url->empty()) iconImage_->setUrl(url);
}

}  // namespace mj
