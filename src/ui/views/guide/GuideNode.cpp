/*
 * Builds the speech bubble of one guide step from its config row and handles the link that ends
 * the guide. The constructor draws the frame and the lady, then calls addTexts before addSkipLink,
 * since the link is placed by the height of the finished content label. Positions are relative to
 * the frame's centre. A tap on the link leads to skip, which records the end of the guide, has the
 * screen's guide root layer remove the guide and runs the callback last.
 */
#include "ui/views/guide/GuideNode.h"

#include "ui/uikit/AppContext.h"
#include "services/ManagerRegistry.h"
#include "ui/views/RootLayerHost.h"
#include "ui/uikit/extensions/CompatDisplay.h"
#include "ui/uikit/extensions/DisplayHelpers.h"
#include "services/models/guide/GuideManager.h"
#include "services/models/st/STManager.h"
#include "ui/uikit/ButtonHelper.h"
#include "services/utils/MarkupFunctions.h"
#include "platform/render/LayerColor.h"
#include "platform/base/TableReader.h"
#include "ui/views/GuideRootLayer.h"

namespace mj {

namespace {

constexpr float kUnderlineWidth = 80;
constexpr float kUnderlineHeight = 2;
constexpr float kUnderlineIndent = 10;
constexpr float kLinkX = 48;
constexpr float kLinkDrop = 52;
constexpr float kCountDownDrop = 32;

pf::LabelPtr text(const std::string& value, float size, const pf::Color4B& color) {
  LabelParams params;
  params.text = value;
  params.size = size;
  params.color = color;
  params.align = pf::TextHAlignment::Center;
  return DisplayHelpers::newVKLable(params);
}

// The colour a font row names, else the default.
pf::Color4B colourOf(const std::string& named) {
  std::optional<ConfigColor> colour = convertColor(named);
  // kDefaultColor must itself be convertible, because the result is dereferenced below without
  // another test.
  if (!colour) colour = convertColor(GuideNode::kDefaultColor);
  return pf::Color4B(colour->r, colour->g, colour->b, 255);
}

std::string countDownText(int seconds) { return std::to_string(seconds) + "秒"; }

}  // namespace

GuideNode::GuideNode(int guideId, std::function<void()> callBack) : guideId_(guideId), callBack_(std::move(callBack)) {
  const pf::Table row = gMgr().getGuideManager()->getConfigGuideStepById(guideId);
  // An id without a config row leaves the node without frame, texts and link, so the label and
  // link getters return null.
  if (!row.is_object()) return;
  frameSize_ = pf::Size(row.value("frameWidth", 0.0f), row.value("frameHeight", 0.0f));
  setContentSize(frameSize_);
  auto frame = CompatDisplay::newScale9Sprite(kBackground, pf::Vec2(), frameSize_, pf::Rect(221, 110, 1, 1));
  frame->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  addChild(frame);
  auto lady = CompatDisplay::newSprite(kLady);
  lady->setAnchorPoint(pf::Vec2());
  lady->setPosition(-frameSize_.width / 2 - 30, -frameSize_.height / 2 + 10);
  addChild(lady, 1);
  const bool hasTitle = !pf::TableReader::fieldOr(row, "title", "").empty();
  addTexts(row, hasTitle);
  if (pf::TableReader::fieldOr(row, "isSkip", false))
    addSkipLink(hasTitle, pf::TableReader::fieldOr(row, "needCountDown", false));
}

void GuideNode::addTexts(const pf::Table& row, bool hasTitle) {
  const std::vector<pf::Table>& fonts = gMgr().getGuideManager()->getGuideFontConfig();
  pf::Table font = pf::Table::object();
  for (const pf::Table& candidate : fonts) {
    // The bubble uses the font row with id 1. If several rows have it, the last wins; if none has,
    // the empty table makes each lookup below take its default.
    if (candidate.value("id", 0) == 1) font = candidate;
  }
  if (hasTitle) {
    titleLabel_ =
        text(pf::TableReader::fieldOr(row, "title", ""), pf::TableReader::fieldOr<float>(font, "titleSize", kTitleSize),
             colourOf(pf::TableReader::fieldOr(font, "titleColor", "")));
    // Anchored at its top edge, so a taller title grows downwards: in a frame 300 high the top
    // stays at 300 / 2 - 40 = 110.
    titleLabel_->setAnchorPoint(pf::Vec2(0.5f, 1));
    titleLabel_->setPosition(80, frameSize_.height / 2 - 40);
    addChild(titleLabel_, 2);
  }
  const std::string content = pf::TableReader::fieldOr(row, "content", "");
  // Without content the label stays null, which addSkipLink has to allow for.
  if (content.empty()) return;
  contentLabel_ = text(content, pf::TableReader::fieldOr<float>(font, "contentSize", kContentSize),
                       colourOf(pf::TableReader::fieldOr(font, "contentColor", "")));
  contentLabel_->setAlignment(pf::TextHAlignment::Left);
  contentLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // The text's centre is at y = -10 under a title and at 35 without one.
  contentLabel_->setPosition(60, hasTitle ? -10 : -10 + kNoTitleTextLift);
  addChild(contentLabel_, 2);
}

void GuideNode::addSkipLink(bool hasTitle, bool countDown) {
  const float textHeight = contentLabel_ ? contentLabel_->getContentSize().height : 0;
  auto label = text(kSkipText, kLinkSize, kLinkColor);
  const pf::Size labelSize = label->getContentSize();
  auto link = std::make_shared<pf::Node>();
  link->setContentSize(labelSize);
  label->setAnchorPoint(pf::Vec2());
  link->addChild(label);
  auto underline = pf::LayerColor::create(kLinkColor, kUnderlineWidth, kUnderlineHeight);
  underline->setPosition(kUnderlineIndent, -kUnderlineHeight);
  link->addChild(underline);
  skipNode_ = ButtonHelper::createScaleButton(link, 0.95f);
  skipNode_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  // Placed by half the text's height, so longer texts push the link down: a text 100 high gives
  // -50 - 52 = -102 with a title and -82 without.
  skipNode_->setPosition(kLinkX, -textHeight / 2 - kLinkDrop + (hasTitle ? 0 : kNoTitleLinkLift));
  skipNode_->setClickedListener([this](VKButton&, bool) { skip(); });
  addChild(skipNode_, 3);
  if (!countDown) return;
  // The link is built in full but hidden, so the end of the countdown only has to swap what is
  // visible.
  skipNode_->setVisible(false);
  countDownLabel_ = text(countDownText(countDown_), kLinkSize, kLinkColor);
  countDownLabel_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  countDownLabel_->setPosition(kLinkX, -textHeight / 2 - kCountDownDrop);
  addChild(countDownLabel_, 3);
  // The link appears on the run that takes countDown_ from 1 to 0. Starting from 5 this needs five
  // runs, the first and 4 repeats, hence kCountDownSeconds - 1; the two numbers must change
  // together.
  countDownLabel_->schedule(
      [this](float) {
        --countDown_;
        countDownLabel_->setString(countDownText(countDown_));
        if (countDown_ > 0) return;
        countDownLabel_->setVisible(false);
        skipNode_->setVisible(true);
      },
      1, kCountDownSeconds - 1);
}

void GuideNode::skip() {
  if (STManager* st = gVKSTMgr()) st->stLEGuideFinished(-1);
  gMgr().getGuideManager()->setMainlineGuideFinish();
  auto callBack = callBack_;  // removing the layer removes this bubble
  // Without a screen that hosts root layers nothing is removed, but the end of the guide is
  // already recorded and the callback still runs.
  if (auto host = std::dynamic_pointer_cast<RootLayerHost>(app() ? app()->getScreen() : nullptr)) {
    if (auto guides = host->getGuideRootLayer()) guides->removeGuideLayer();
  }
  // From here on only the local copy may be used, as the members can be gone together with the
  // bubble.
  if (callBack) callBack();
}

}  // namespace mj
