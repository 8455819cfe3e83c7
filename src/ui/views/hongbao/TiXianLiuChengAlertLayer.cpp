/*
 * Lays out a paged picture guide with page dots, copy buttons and a first-time swipe hint.
 * initLayout builds the pages, then the dots, then the hint if the saved flag is not set. From
 * then on the page view's events drive pageTurned, which moves the lit dot and retires the hint.
 * The copy buttons work apart from that and only write to the clipboard and show a toast.
 */
#include "ui/views/hongbao/TiXianLiuChengAlertLayer.h"

#include <string>

#include "platform/base/TableReader.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/ui/ImageView.h"
#include "platform/ui/Layout.h"
#include "services/configs/ButtonIdConfig.h"
#include "services/utils/AppMiddleManager.h"
#include "services/utils/VKData.h"
#include "ui/uikit/AlertViewRegistry.h"
#include "ui/uikit/ButtonHelper.h"
#include "ui/views/hongbao/HongBaoArt.h"
#include "ui/views/hongbao/HongBaoViewSupport.h"

namespace mj {
namespace {

constexpr float kPageWidth = 761;
constexpr float kPageHeight = 404;
constexpr float kDotSize = 32;
constexpr float kDotGap = 8;
constexpr float kDotsBelow = 40;
constexpr float kHandSlide = 120;
// How far left of a page's right edge its copy button stands; none on pages 1 and 7.
constexpr float kCopyFromRight[TiXianLiuChengAlertLayer::kPages] = {0, 182, 182, 182, 212, 212, 0, 212};

}  // namespace

TiXianLiuChengAlertLayerPtr TiXianLiuChengAlertLayer::create(const pf::Table& params) {
  auto layer = LayerBase::create<TiXianLiuChengAlertLayer>(params);
  layer->initLayout();
  return layer;
}

void TiXianLiuChengAlertLayer::registerView() {
  AlertViewRegistry::registerView("TiXianLiuChengAlertLayer",
                                  [](const AlertViewArgs& args) -> AlertLayerBasePtr { return create(args.params); });
}

TiXianLiuChengAlertLayer::TiXianLiuChengAlertLayer(const pf::Table& params) : AlertLayerBase(params) {
  setEnableBackKeyToClose(true);
  setEnableOutside(false);
}

void TiXianLiuChengAlertLayer::initLayout() {
  HongBaoArt::load();
  addBlockLayer();
  auto root = addCentredRootNode(pf::Size(kWidth, kHeight));
  auto frame = pf::Scale9Sprite::create("#alert_public_f_04.png", pf::Rect(30, 30, 30, 30));
  frame->setPreferredSize(pf::Size(kWidth, kHeight));
  frame->setPosition(kWidth / 2, kHeight / 2);
  root->addChild(frame, 0);
  addPages(*root);
  addDots(*root);
  auto close = ButtonHelper::createScaleButton(pf::Sprite::create("#btn_close.png"), 1.06f);
  close->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  close->setPosition(kWidth - 14, kHeight - 14);
  // The this-> is needed: the local variable close hides the method of the same name.
  close->setClickedListener([this](VKButton&, bool) { this->close(); });
  root->addChild(close, 5);
  // The hint is built only while the flag is unset; otherwise hint_ stays null, which pageTurned
  // allows for.
  if (!pf::TableReader::fieldOr(VKData(), kGuidedKey, false)) addHint(*root);
}

void TiXianLiuChengAlertLayer::addPages(pf::Node& root) {
  pages_ = pf::PageView::create();
  pages_->setContentSize(pf::Size(kPageWidth, kPageHeight));
  pages_->setPosition((kWidth - kPageWidth) / 2, (kHeight - kPageHeight) / 2);
  for (int i = 0; i < kPages; ++i) {
    auto page = pf::Layout::create();
    page->setContentSize(pf::Size(kPageWidth, kPageHeight));
    // Files are numbered from 1, so index 0 loads the picture ending in 01. The fixed zero before
    // the number suits single-digit pages only.
    auto picture = pf::Sprite::create("image/scene_bg/scene_bg_gzwx_0" + std::to_string(i + 1) + ".jpg");
    picture->setPosition(kPageWidth / 2, kPageHeight / 2);
    page->addChild(picture);
    if (kCopyFromRight[i] > 0) {
      auto copy = ButtonHelper::createButtonWithType(kA3YellowButton, "复   制");
      copy->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
      // On page 2 this gives x = 761 - 182 = 579.
      copy->setPosition(kPageWidth - kCopyFromRight[i], kPageHeight - 26);
      copy->setClickedListener([](VKButton&, bool) { copyName(); });
      page->addChild(copy, 1);
      // Pages without a button add no entry, so an index here is not a page index: the six buttons
      // belong to pages 2 to 6 and 8.
      copyButtons_.push_back(copy);
    }
    pages_->addPage(page);
  }
  // The event type is ignored. Running pageTurned more than once for the same page is harmless,
  // because it only sets state from the current index.
  pages_->addPageEventListener([this](pf::PageView&, pf::PageViewEventType) { pageTurned(); });
  root.addChild(pages_, 1);
}

void TiXianLiuChengAlertLayer::addDots(pf::Node& root) {
  // Eight dots and seven gaps take 8 * 32 + 7 * 8 = 312. Centred in 787, the first dot stands at
  // 237.5 + 16 = 253.5 and the others follow 40 apart. The negative y puts the row below the
  // root's bottom edge.
  const float row = kPages * kDotSize + (kPages - 1) * kDotGap;
  for (int i = 0; i < kPages; ++i) {
    const pf::Vec2 at((kWidth - row) / 2 + kDotSize / 2 + static_cast<float>(i) * (kDotSize + kDotGap), -kDotsBelow);
    auto dot = pf::Sprite::create("#public_more_normal.png");
    dot->setPosition(at);
    root.addChild(dot, 2);
    // The lit dot covers the normal one at the same spot, so showing or hiding it is enough to
    // switch the state.
    auto lit = pf::Sprite::create("#public_more_on.png");
    lit->setPosition(at);
    lit->setVisible(i == 0);
    root.addChild(lit, 3);
    litDots_.push_back(lit);
  }
}

// An arrow at the right edge and a hand sliding left over and over.
void TiXianLiuChengAlertLayer::addHint(pf::Node& root) {
  hint_ = pf::Node::create();
  root.addChild(hint_, 4);
  auto arrow = pf::Sprite::create("res/image/guide/guide_zy_hdjt.png");
  arrow->setPosition(kWidth - 50, kHeight / 2);
  hint_->addChild(arrow);
  auto hand = pf::Sprite::create("res/image/guide/guide_zy_h2_03.png");
  const pf::Vec2 start(kWidth - 80, kHeight / 2 - 50);
  hand->setPosition(start);
  hint_->addChild(hand);
  pf::Node* moved = hand.get();  // the action runs on the hand: it cannot outlive it
  // MoveBy is relative, so without the reset at the end each round would start 120 further left.
  // One round slides for 0.3 s, rests for 1 s and jumps back to start.
  hand->runAction(pf::RepeatForever::create(pf::Sequence::create(
      {pf::MoveBy::create(0.3f, pf::Vec2(-kHandSlide, 0)), pf::DelayTime::create(1),
       pf::CallFunc::create([moved, start] { moved->setPosition(start); })})));
}

void TiXianLiuChengAlertLayer::pageTurned() {
  const std::size_t shown = pages_->getCurrentPageIndex();
  // litDots_ has one entry per page in page order, so its index can be compared with the page
  // index directly.
  for (std::size_t i = 0; i < litDots_.size(); ++i) litDots_[i]->setVisible(i == shown);
  // Only the first turn with the hint showing gets in here. Hiding the hint keeps later turns from
  // writing and saving the flag again.
  if (hint_ && hint_->isVisible()) {
    hint_->setVisible(false);
    VKData()[kGuidedKey] = true;
    saveVKDataLater();
  }
}

void TiXianLiuChengAlertLayer::copyName() {
  // The toast depends on the result of the copy, so a failed copy is reported as such.
  HongBaoViewSupport::toast(gAppMiddleMgr().device_copyString(kCopiedText) ? "已复制至剪切板" : "复制失败");
}

}  // namespace mj
