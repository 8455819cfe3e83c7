#pragma once
#include <memory>
#include <string>

#include "platform/ui/Widget.h"

namespace pf {

class WebView;
using WebViewPtr = std::shared_ptr<WebView>;

// An embedded web page. Only the phone builds have one: on the desktop create() answers nullptr,
// and callers test for that before they use it.
class WebView : public Widget {
 public:
  static WebViewPtr create();
  static bool isSupported();

  void loadURL(const std::string& url) { url_ = url; }
  const std::string& getURL() const { return url_; }

 private:
  std::string url_;
};

}  // namespace pf
