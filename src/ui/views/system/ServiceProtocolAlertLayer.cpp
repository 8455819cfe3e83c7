/*
 * Shows a text file as a scrolling column of labels, one for each line. initLayout reads the whole
 * file into rest_ and adds the first lines before the dialog is shown; a scheduled callback then
 * takes more from the front of rest_ until no line break is left. Labels are placed from the
 * bottom of column_, so each new one pushes the earlier ones up, and the column is then moved to
 * keep its first line at the top.
 */
#include "ui/views/system/ServiceProtocolAlertLayer.h"

#include <algorithm>

#include "services/configs/AlertIdConfig.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/AlertFrameNode.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

constexpr float kAreaTop = 70;
constexpr float kMargin = 30;
constexpr pf::Color4B kTextColor{113, 56, 21, 255};

// Also removes the line break itself, including the carriage return of a two-character break: "
// abc\r\n" has its first kept character at 2 and its last at 4, giving "abc". A blank line becomes
// empty.
std::string trimmed(const std::string& text) {
  const char* space = " \t\r\n\f\v";
  const auto first = text.find_first_not_of(space);
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(space) - first + 1);
}

}  // namespace

ServiceProtocolAlertLayer::ServiceProtocolAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  setId(AlertId::kServiceProtocol);
  setEnableOutside(true);
}

std::shared_ptr<ServiceProtocolAlertLayer> ServiceProtocolAlertLayer::create() {
  auto layer = LayerBase::create<ServiceProtocolAlertLayer>(pf::Table::object());
  layer->initLayout();
  return layer;
}

void ServiceProtocolAlertLayer::registerView() {
  AlertViewRegistry::registerView("ServiceProtocolAlertLayer",
                                  [](const AlertViewArgs&) -> AlertLayerBasePtr { return create(); });
}

void ServiceProtocolAlertLayer::initLayout() {
  addBlockLayer(kAlertBgColor);
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  auto frame = AlertFrameNode::create(
      pf::Table{{"title", kTitle}, {"close", true}, {"frameSize", {{"width", kWidth}, {"height", kHeight}}}});
  frame->setTarget(std::dynamic_pointer_cast<ViewTarget>(shared_from_this()));
  root->addChild(frame, 0);

  scrollView_ = pf::ScrollView::create();
  scrollView_->setDirection(pf::ScrollDirection::Vertical);
  scrollView_->setContentSize(pf::Size(kWidth - 2 * kMargin, kHeight - kAreaTop - kMargin));
  scrollView_->setPosition(kMargin, kMargin);
  root->addChild(scrollView_, 1);
  column_ = pf::Node::create();
  scrollView_->addChild(column_);

  // A file that cannot be read counts as empty: no label is added, nothing is scheduled, and the
  // dialog still opens.
  rest_ = pf::FileUtils::getInstance().readFile(kFileName).value_or("");
  addLines(kLinesPerFrame);
  scrollView_->jumpToTop();
  // From the second frame on, five more lines each frame.
  if (hasMoreLines()) {
    schedule(
        [this](float) {
          // The first call raises the count to 1 and leaves; the second reaches 2 and adds lines
          // six to ten.
          if (++framesWaited_ < 2) return;
          addLines(kLinesPerFrame);
          if (!hasMoreLines()) unscheduleAllCallbacks();
        },
        0);
  }
  show();
}

void ServiceProtocolAlertLayer::addLines(int count) {
  for (int i = 0; i < count; ++i) {
    // hasMoreLines makes the same search, so the callback stops exactly when this loop would find
    // nothing more to take.
    const auto end = rest_.find('\n');
    if (end == std::string::npos) return;
    const std::string line = rest_.substr(0, end + 1);
    rest_.erase(0, end + 1);
    addLine(trimmed(line));
  }
}

// The new line goes at the bottom: everything above moves up by its height.
void ServiceProtocolAlertLayer::addLine(const std::string& line) {
  const float width = scrollView_->getContentSize().width;
  auto label = pf::Label::createWithSystemFont(line, "", kFontSize, pf::Size(width, 0), pf::TextHAlignment::Left);
  label->setWidth(width);
  label->setTextColor(kTextColor);
  label->setAnchorPoint(pf::Vec2(0, 0));
  // The label of a blank line may have no height; the fallback keeps a visible gap between
  // paragraphs.
  const float height = label->getContentSize().height > 0 ? label->getContentSize().height : kEmptyLineHeight;
  for (const auto& earlier : labels_) earlier->setPositionY(earlier->getPositionY() + height);
  label->setPosition(0, 0);
  column_->addChild(label);
  labels_.push_back(label);
  columnHeight_ += height;
  // A short text still reads from the top of the area.
  const float innerHeight = std::max(columnHeight_, scrollView_->getContentSize().height);
  scrollView_->setInnerContainerSize(pf::Size(width, innerHeight));
  // The area is 460 high: a column of 100 is placed at 360, so its upper edge touches 460, while
  // one of 600 stretches the container to 600 and sits at 0.
  column_->setPosition(0, innerHeight - columnHeight_);
}

void ServiceProtocolAlertLayer::frameNodeDidClickedClose(NodeBase& /*frame*/) { hide(false); }

}  // namespace mj
