#pragma once
#include <memory>
#include <string>

#include "platform/ui/WebView.h"
#include "devtools/TestButtonColumnLayer.h"

namespace mj {

// The embedded web view tester: show a sample page over the window, load another into it, remove
// it. Platforms without a web view do nothing.
class TestMiddleWebViewLayer : public TestButtonColumnLayer {
 public:
  static std::shared_ptr<TestMiddleWebViewLayer> create();
  TestMiddleWebViewLayer() = default;

  const pf::WebViewPtr& getCurrentWebView() const { return webView_; }
  void showWeb();
  void refreshWeb();
  void removeWeb();

 protected:
  void buildContent() override;

 private:
  pf::WebViewPtr webView_;
};

}  // namespace mj
