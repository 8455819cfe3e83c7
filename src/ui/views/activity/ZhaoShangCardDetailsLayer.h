#pragma once
#include <optional>
#include <string>

#include "platform/ui/WebView.h"
#include "ui/uikit/LayerBase.h"

namespace mj {

// The bank's own promotion page on the activity details screen, in an embedded web view where the
// platform has one; elsewhere the page stays empty. The address comes from the settings (HTTPS to
// one host) with the player's id as its only parameter.
class ZhaoShangCardDetailsLayer : public LayerBase {
 public:
  // The name the details screen finds the page by (the record's contextFileName).
  static constexpr const char* kModuleName = "ZhaoShangCardDetailsLayer";
  static constexpr float kDesignHeight = 640;
  static constexpr float kNarrowScreen = 960;
  static constexpr float kWebInset = 10;
  static constexpr float kBelowCentre = 65;

  static void registerView();
  explicit ZhaoShangCardDetailsLayer(const pf::Table& params = pf::Table::object());
  void build();
  void onEnterTransitionFinish() override;
  void onExitTransitionStart() override;

  // The page's size on a screen: narrower on a wide screen, the design height less 100.
  static pf::Size pageSize(const pf::Size& screen);
  // Where the web view goes on the screen: centred, below the middle, inset from the page.
  static pf::Rect webViewRect(const pf::Size& screen);

  // None where the platform has no web view.
  const pf::WebViewPtr& getWebView() const { return webView_; }
  // The address loaded, none when the settings or the stored id give no usable one.
  const std::optional<std::string>& getPageUrl() const { return pageUrl_; }

 private:
  pf::WebViewPtr webView_;
  std::optional<std::string> pageUrl_;
};

}  // namespace mj
