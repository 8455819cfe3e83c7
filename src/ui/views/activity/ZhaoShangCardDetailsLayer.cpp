/*
 * Shows a web page inside a page sized from the screen. The registered factory creates and builds
 * the page; build starts the loading, the end of the enter transition puts the web view in its
 * place, and the start of the exit transition takes it away. The web view can be null, so each of
 * these steps checks it.
 */
#include "ui/views/activity/ZhaoShangCardDetailsLayer.h"

#include "platform/engine/Director.h"
#include "services/configs/BankCardPageUrl.h"
#include "services/configs/CustomConfig.h"
#include "ui/uikit/ViewRegistry.h"
#include "ui/views/activity/ActivityAlertLayer.h"
#include "ui/views/activity/ActivityPageSupport.h"

namespace mj {

void ZhaoShangCardDetailsLayer::registerView() {
  ViewRegistry::registerView(ActivityAlertLayer::pageViewName(kModuleName), [](const ViewRegistry::Args&) -> pf::NodePtr {
    auto page = LayerBase::create<ZhaoShangCardDetailsLayer>();
    page->build();
    return page;
  });
}

ZhaoShangCardDetailsLayer::ZhaoShangCardDetailsLayer(const pf::Table& params) : LayerBase(params) {}

pf::Size ZhaoShangCardDetailsLayer::pageSize(const pf::Size& screen) {
  // A screen 960 wide gives a page of 930, one of 1136 gives 943.
  const float width = screen.width <= kNarrowScreen ? screen.width - 30 : screen.width - 193;
  return pf::Size(width, kDesignHeight - 100);
}

pf::Rect ZhaoShangCardDetailsLayer::webViewRect(const pf::Size& screen) {
  const pf::Size page = pageSize(screen);
  const pf::Size view(page.width - kWebInset, page.height - kWebInset);
  // On a 1136 × 640 screen the page is 943 × 540, the view 933 × 530 and its centre (568, 255).
  const pf::Vec2 centre(screen.width / 2, screen.height / 2 - kBelowCentre);
  return pf::Rect(centre.x - view.width / 2, centre.y - view.height / 2, view.width, view.height);
}

void ZhaoShangCardDetailsLayer::build() {
  const pf::Size screen = pf::Director::getInstance().getVisibleSize();
  setContentSize(pageSize(screen));
  const auto uid = ActivityPageSupport::storedUid();
  // A missing stored id goes in as 0. The address is set before the web view is tried, so
  // getPageUrl answers without one too.
  pageUrl_ = BankCardPageUrl::forPlayer(kBankCardUrl, uid.value_or(0));
  webView_ = pf::WebView::create();
  if (!webView_) return;
  webView_->setContentSize(webViewRect(screen).size);
  webView_->setAnchorPoint(pf::Vec2(0.5f, 0.5f));
  if (pageUrl_) webView_->loadURL(*pageUrl_);
  addChild(webView_);
}

// The web view keeps its place on the screen wherever the details screen put the page.
void ZhaoShangCardDetailsLayer::onEnterTransitionFinish() {
  LayerBase::onEnterTransitionFinish();
  if (!webView_) return;
  const pf::Rect rect = webViewRect(pf::Director::getInstance().getVisibleSize());
  // The rectangle is in screen coordinates, so its middle is converted to the page's own, which
  // depends on where the page stands by now.
  webView_->setPosition(convertToNodeSpace(pf::Vec2(rect.getMidX(), rect.getMidY())));
}

void ZhaoShangCardDetailsLayer::onExitTransitionStart() {
  if (webView_) webView_->removeFromParent();
  // From here getWebView gives null, and entering again places nothing.
  webView_ = nullptr;
  LayerBase::onExitTransitionStart();
}

}  // namespace mj
