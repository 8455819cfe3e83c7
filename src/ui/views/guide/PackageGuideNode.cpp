/*
 * Shows the gift-pack guide's bubble and keeps its text current. guideText picks the pack's own
 * text or the default, and refresh fills in the placeholders and sets the label. The constructor
 * draws the text once; after entry only a bubble with the default text is refreshed every second,
 * and only such a bubble asks the target to remove the guide when the offer is over.
 */
#include "ui/views/guide/PackageGuideNode.h"

#include "ui/uikit/extensions/DisplayHelpers.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "services/utils/TimeFunctions.h"
#include "services/utils/VKTime.h"
#include "ui/views/guide/GuideNode.h"
#include "platform/base/TableReader.h"

namespace mj {

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a value that contains the placeholder itself
  // cannot make this loop endless.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

// A guide's text: the entry itself, or its "guideText".
std::string guideTextOf(const pf::Table& entry) {
  if (entry.is_string()) return entry.get<std::string>();
  return pf::TableReader::fieldOr(entry, "guideText", "");
}

}  // namespace

PackageGuideNode::PackageGuideNode(PackageGuideParams params) : params_(std::move(params)) {
  auto frame = CompatDisplay::newScale9Sprite(GuideNode::kBackground, pf::Vec2(), pf::Size(kWidth, kHeight),
                                              pf::Rect(221, 110, 1, 1));
  frame->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(frame);
  auto lady = CompatDisplay::newSprite(GuideNode::kLady);
  lady->setAnchorPoint(pf::Vec2());
  lady->setPosition(-kWidth / 2 - 30, -kHeight / 2 + 10);
  addChild(lady, 1);
  LabelParams text;
  text.size = 22;
  text.color = pf::Color4B(0xc7, 0x61, 0x02, 255);
  textLabel_ = DisplayHelpers::newVKLable(text);
  // The text wraps at 440 - 200 = 240, which leaves room for the lady on the left.
  textLabel_->setDimensions(kWidth - 200, 0);
  textLabel_->setPosition(80, 0);
  addChild(textLabel_, 2);
  refresh();
}

void PackageGuideNode::onEnterTransitionFinish() {
  NodeBase::onEnterTransitionFinish();
  bool isDefault = false;
  guideText(&isDefault);
  if (!isDefault) return;
  // Only the default text counts down; an ended offer takes the guide away at once.
  schedule([this](float) { refresh(); }, 1);
  // refresh may have the target remove this bubble, so it is held until the call returns.
  auto keep = shared_from_this();
  refresh();
}

std::string PackageGuideNode::guideText(bool* isDefault) const {
  const pf::Table& id = params_.packageConfig.contains("id") ? params_.packageConfig["id"] : pf::Table();
  // The guide texts are keyed by strings: a numeric id 12 is dumped to "12", while a string id is
  // used directly, since dumping it would add quotes.
  std::string text = id.is_null() ? ""
                                  : guideTextOf(pf::TableReader::field(
                                        params_.guideConifg, id.is_string() ? id.get<std::string>() : id.dump()));
  // A missing id, an id without an entry and an entry with no text all lead to the default under
  // "0".
  const bool fallback = text.empty();
  if (fallback) text = guideTextOf(pf::TableReader::field(params_.guideConifg, "0"));
  if (isDefault) *isDefault = fallback;
  return text;
}

void PackageGuideNode::refresh() {
  const std::int64_t end = params_.info.value("endTimestamp", std::int64_t{0});
  const std::int64_t left = end - VKTime::GetCurrentTime();
  std::string text = guideText();
  replaceAll(text, "#packageName#", params_.packageConfig.value("title", std::string()));
  replaceAll(text, "#endTimestamp#", getRemainTime(end));
  textLabel_->setString(text);
  bool isDefault = false;
  guideText(&isDefault);
  // The end second itself counts as over: with an end of 1000 the bubble stays at 999 and goes at
  // 1000. A pack with its own text stays up past its end.
  if (isDefault && left <= 0) {
    if (auto target = target_.as<PackageGuideTarget>()) target->removeGuideLayer();
  }
}

}  // namespace mj
