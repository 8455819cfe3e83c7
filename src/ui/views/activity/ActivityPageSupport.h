#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "platform/base/Table.h"
#include "platform/render/Label.h"
#include "ui/uikit/AlertRootLayer.h"

namespace mj {

// What the activity centre's built-in pages reach on the current screen: its dialogs and toasts, the
// stored player id, the award dialog, their framed panel and plain labels.
struct ActivityPageSupport {
  static AlertRootLayerPtr alerts();
  static void toast(const std::string& text);
  static void showAward(const pf::Table& award);
  static std::optional<std::int64_t> storedUid();
  static pf::Size sizeOf(const pf::Table& params, const pf::Size& fallback);
  // The page's framed panel with a header strip of that height (none for 0).
  static void addPanel(pf::Node& page, float headerHeight);
  static pf::LabelPtr label(const std::string& text, float fontSize, const pf::Color4B& colour);
};

}  // namespace mj
