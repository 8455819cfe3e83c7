/*
 * Shows one web view over the window and steers it from three buttons. showWeb() builds the view
 * and stores it in webView_, and refreshWeb() and removeWeb() work on that stored view and do
 * nothing while it is empty. The pages come from the developer settings and are read at each
 * click.
 */
#include "devtools/TestMiddleWebViewLayer.h"

#include "platform/engine/Director.h"
#include "services/utils/Log.h"
#include "devtools/TestDevSettings.h"

namespace mj {

std::shared_ptr<TestMiddleWebViewLayer> TestMiddleWebViewLayer::create() {
  return TestLayerBase::make<TestMiddleWebViewLayer>();
}

void TestMiddleWebViewLayer::buildContent() {
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  std::weak_ptr<TestMiddleWebViewLayer> weak = std::static_pointer_cast<TestMiddleWebViewLayer>(shared_from_this());
  // Wraps a member function as a click handler. The weak pointer keeps a button inside the window
  // from holding the window alive, and a click after the window is gone does nothing.
  auto call = [weak](void (TestMiddleWebViewLayer::*step)()) {
    return [weak, step] {
      if (auto self = weak.lock()) ((*self).*step)();
    };
  };
  auto show = addButton("显示Web(" + TestDevSettings::text("samplePage") + ", 0.2, 0.2, 0.6, 0.6)",
                        call(&TestMiddleWebViewLayer::showWeb));
  auto refresh = addButton("刷新Web(" + TestDevSettings::text("samplePage2") + ")", call(&TestMiddleWebViewLayer::refreshWeb));
  auto remove = addButton("移除Web", call(&TestMiddleWebViewLayer::removeWeb));
  show->setPosition(screen.width / 2, screen.height - 120);
  refresh->setPosition(screen.width / 2 - 250, screen.height - 200);
  remove->setPosition(screen.width / 2 + 250, screen.height - 200);
}

void TestMiddleWebViewLayer::showWeb() {
  auto view = pf::WebView::create();
  if (!view) return;
  const pf::Size screen = pf::Director::getInstance().getWinSize();
  view->setPosition(screen.width / 2, screen.height / 2 - 40);
  // On a 1280 by 720 window the view is 1024 by 576.
  view->setContentSize(pf::Size(screen.width * 0.8f, screen.height * 0.8f));
  const std::string url = TestDevSettings::text("samplePage");
  printInfo("web view loads %s", url.c_str());
  view->loadURL(url);
  addChild(view, 1);
  webView_ = view;
}

void TestMiddleWebViewLayer::refreshWeb() {
  if (webView_) webView_->loadURL(TestDevSettings::text("samplePage2"));
}

void TestMiddleWebViewLayer::removeWeb() {
  if (!webView_) return;
  webView_->removeFromParent();
  // Clearing the pointer makes later refreshes do nothing until showWeb() runs again.
  webView_ = nullptr;
}

}  // namespace mj
