/*
 * Shows the gift pack's guide text with its placeholders filled in. guideText() looks for a text
 * under the pack's id and falls back to entry "0"; refresh() fills in the title and the time left.
 * Only the fallback text is refreshed each second, and only it takes the guide away when the time
 * runs out.
 */
#include "app/views/guide/PackageGuideNode.h"

#include <cstdio>

#include "app/extensions/DisplayHelpers.h"
#include "app/utils/VKTime.h"
#include "platform/render/LayerColor.h"

namespace mj {

namespace {

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes behind the inserted text, so a replacement that contains the placeholder
  // can't cause an endless loop.
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
}

std::string remaining(std::int64_t seconds) {
  // Time that has run out shows as 00:00:00. Hours aren't wrapped into days: 3725 gives 01:02:05
  // and 90000 gives 25:00:00.
  if (seconds < 0) seconds = 0;
  char text[32];
  std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  return text;
}

std::string textOf(const pf::Table& texts, const std::string& id) {
  if (!texts.is_object() || !texts.contains(id)) return "";
  const pf::Table& entry = texts[id];
  // An entry may be the text itself or an object holding it in guideText; other kinds give an
  // empty string.
  if (entry.is_string()) return entry.get<std::string>();
  return entry.is_object() ? entry.value("guideText", std::string()) : "";
}

}  // namespace

PackageGuideNode::PackageGuideNode(PackageGuideParams params) : params_(std::move(params)) {
  auto frame = pf::LayerColor::create(pf::Color4B(250, 240, 215, 255), kWidth, kHeight);
  frame->setPosition(-kWidth / 2, -kHeight / 2);
  addChild(frame);
  LabelParams text;
  text.size = 24;
  text.color = pf::Color4B(90, 50, 20, 255);
  textLabel_ = DisplayHelpers::newVKLable(text);
  textLabel_->setDimensions(kWidth - 60, 0);
  addChild(textLabel_, 1);
  bool isDefault = false;
  guideText(&isDefault);
  refresh();
  if (isDefault) schedule([this](float) { refresh(); }, 1);
}

std::string PackageGuideNode::guideText(bool* isDefault) const {
  const pf::Table& id = params_.packageConfig.contains("id") ? params_.packageConfig["id"] : pf::Table();
  // A string id is used as it is, because dump() would put quotes around it; a number such as 12
  // becomes the key "12". An empty text counts as missing and leads to the fallback.
  std::string text = id.is_null() ? "" : textOf(params_.guideConifg, id.is_string() ? id.get<std::string>() : id.dump());
  const bool fallback = text.empty();
  if (fallback) text = textOf(params_.guideConifg, "0");
  if (isDefault) *isDefault = fallback;
  return text;
}

void PackageGuideNode::refresh() {
  // A missing end time counts as 0, which makes the time left negative, so the offer is treated as
  // over.
  const std::int64_t end = params_.info.value("endTimestamp", std::int64_t{0});
  const std::int64_t left = end - VKTime::GetCurrentTime();
  std::string text = guideText();
  replaceAll(text, "#packageName#", params_.packageConfig.value("title", std::string()));
  replaceAll(text, "#endTimestamp#", remaining(left));
  textLabel_->setString(text);
  bool isDefault = false;
  guideText(&isDefault);
  if (isDefault && left <= 0) {
    // This must stay the last step, as removing the layer may destroy this node.
    if (auto target = target_.as<PackageGuideTarget>()) target->removeGuideLayer();
  }
}

}  // namespace mj
