/*
 * Draws the records as one label per line in a vertical scroll view and updates them by
 * difference. reload turns the records into texts, compares these with the texts of the last call
 * to find how many lines left the top, and hands the labels of those lines to the new lines at the
 * bottom. lines_ and texts_ must run in step, since the comparison of texts decides which labels
 * stay.
 */
#include "ui/views/hongbao/HongBaoRecordListNode.h"

#include <algorithm>
#include <cstdio>

#include "platform/base/TableReader.h"
#include "ui/views/hongbao/HongBaoViewSupport.h"

namespace mj {
namespace {

constexpr float kLineFontSize = 23;

// How many of the old texts left the top: the least count after which the rest is a prefix of the
// new texts.
std::size_t droppedFront(const std::vector<std::string>& old, const std::vector<std::string>& now) {
  // Old a, b, c against new b, c, d: dropping 0 does not match, dropping 1 leaves b, c, which
  // opens the new list, so 1 is returned. The size test comes first because std::equal would
  // otherwise read past the end of the new texts.
  for (std::size_t dropped = 0; dropped < old.size(); ++dropped) {
    const std::size_t kept = old.size() - dropped;
    if (kept <= now.size() && std::equal(old.begin() + static_cast<std::ptrdiff_t>(dropped), old.end(), now.begin())) {
      return dropped;
    }
  }
  return old.size();
}

}  // namespace

HongBaoRecordListNode::HongBaoRecordListNode(const pf::Size& viewSize) {
  setContentSize(viewSize);
  scroll_ = pf::ScrollView::create();
  scroll_->setDirection(pf::ScrollDirection::Vertical);
  scroll_->setContentSize(viewSize);
  scroll_->setInnerContainerSize(viewSize);
  scroll_->setBounceEnabled(true);
  addChild(scroll_);
}

std::string HongBaoRecordListNode::lineOf(const pf::Table& record) {
  const std::string name = RichLabel::escape(pf::TableReader::fieldOr(record, "nickname", std::string()));
  const std::string yuan = HongBaoViewSupport::yuanOf(pf::TableReader::fieldOr(record, "red", 0LL));
  // The fixed part of kLineText has to fit the 128 extra bytes, or snprintf cuts the end of the
  // line.
  std::vector<char> text(name.size() + yuan.size() + 128);
  std::snprintf(text.data(), text.size(), kLineText, name.c_str(), yuan.c_str());
  return text.data();
}

RichLabelPtr HongBaoRecordListNode::takeLine(std::deque<RichLabelPtr>& spare) {
  if (!spare.empty()) {
    RichLabelPtr line = spare.front();
    spare.pop_front();
    return line;
  }
  auto line = RichLabel::create(pf::Table{{"fontSize", kLineFontSize}, {"maxWidth", kWidth}});
  line->setAnchorPoint(pf::Vec2(0, 0.5f));
  scroll_->addChild(line);
  return line;
}

void HongBaoRecordListNode::reload(const std::deque<pf::Table>& records) {
  std::vector<std::string> now;
  now.reserve(records.size());
  for (const pf::Table& record : records) now.push_back(lineOf(record));
  const std::size_t dropped = droppedFront(texts_, now);
  std::deque<RichLabelPtr> spare(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(dropped));
  lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(dropped));
  for (std::size_t i = lines_.size(); i < now.size(); ++i) {
    RichLabelPtr line = takeLine(spare);
    line->setString(now[i]);
    lines_.push_back(line);
  }
  // Labels are left over when more lines went than came.
  for (const auto& unused : spare) scroll_->removeChild(unused);
  // Height and position are read before placeLines resizes the container, and the old count before
  // texts_ is replaced.
  const float oldHeight = scroll_->getInnerContainerSize().height;
  const float oldY = scroll_->getInnerContainerPosition().y;
  const bool grew = now.size() > texts_.size();
  texts_ = std::move(now);
  placeLines();
  const float growth = scroll_->getInnerContainerSize().height - oldHeight;
  // At the bottom the inner container stands at 0; below 0 the reader has scrolled back.
  if (grew && growth > 0 && oldY < -0.5f) {
    // Lines hang from the container's top, so 30 more height lifts the old ones by 30; moving the
    // container from -60 to -90 holds them still on screen.
    scroll_->setInnerContainerPosition(pf::Vec2(0, oldY - growth));
  } else {
    scroll_->setInnerContainerPosition(pf::Vec2(0, 0));
  }
}

void HongBaoRecordListNode::placeLines() {
  const pf::Size view = getContentSize();
  // Never less than the view, so that a short list starts at the top of the view.
  const float height = std::max(view.height, kLineHeight * static_cast<float>(lines_.size()));
  scroll_->setInnerContainerSize(pf::Size(view.width, height));
  for (std::size_t i = 0; i < lines_.size(); ++i) {
    lines_[i]->setPosition(0, height - kLineHeight * (static_cast<float>(i) + 0.5f));
  }
}

}  // namespace mj
