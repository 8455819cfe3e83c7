#include "platform/ui/WebView.h"

namespace pf {

// The desktop and test builds have no browser engine to embed.
bool WebView::isSupported() { return false; }

WebViewPtr WebView::create() { return isSupported() ? std::make_shared<WebView>() : nullptr; }

}  // namespace pf
