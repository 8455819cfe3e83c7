#include "platform/ui/LabelPictureBudget.h"

#include <cmath>
#include <functional>

#include "platform/base/PlatformLog.h"
#include "platform/render/Label.h"
#include "platform/render/TextLayout.h"
#include "platform/ui/Text.h"

namespace pf {
namespace {

std::size_t bytesOf(const Label& label) {
  const Size size = label.getContentSize();
  return TextLayout::pictureBytes(static_cast<int>(std::ceil(size.width)), static_cast<int>(std::ceil(size.height)));
}

// "name" of each node from the root down; an unnamed node by its place among its siblings.
std::string stepOf(const Node& node, std::size_t index) {
  return node.getName().empty() ? "[" + std::to_string(index) + "]" : node.getName();
}

int lineCount(const std::string& text) {
  if (text.empty()) return 0;
  int lines = 1;
  for (char c : text) lines += c == '\n';
  return lines;
}

// Sets the text through the widget that shows the label, so that the widget's size follows.
void setText(Label& label, const std::string& text) {
  if (auto* widget = dynamic_cast<Text*>(label.getParent())) {
    widget->setString(text);
  } else {
    label.setString(text);
  }
}

// The labels refused in one tree, told in one line however many they are.
struct Refusals {
  int count = 0;
  std::string first;  // the first label refused and what was left of it
};

}  // namespace

std::size_t LabelPictureBudget::apply(Node& root, const std::string& file) {
  std::size_t used = 0;
  Refusals refused;
  const std::function<void(Node&, const std::string&)> visit = [&](Node& node, const std::string& path) {
    if (auto* label = dynamic_cast<Label*>(&node)) {
      if (used + bytesOf(*label) > kBytes) {
        const std::string text = label->getString();
        const std::string cut = TextLayout::firstLinesWithin(text, label->getStyle(), kBytes - used);
        setText(*label, cut);
        if (refused.count++ == 0) {
          // A text widget's label is named by the widget.
          const bool widget = dynamic_cast<Text*>(label->getParent()) != nullptr;
          const int lines = static_cast<int>(TextLayout::breakLines(text, label->getStyle()).size());
          refused.first = (widget ? path.substr(0, path.rfind('/')) : path) +
                          (cut.empty() ? " (left empty)"
                                       : " (cut to " + std::to_string(lineCount(cut)) + " of " +
                                             std::to_string(lines) + " lines)");
        }
      }
      used += bytesOf(*label);
    }
    const auto& children = node.getChildren();
    for (std::size_t i = 0; i < children.size(); ++i) visit(*children[i], path + "/" + stepOf(*children[i], i));
  };
  visit(root, stepOf(root, 0));
  if (refused.count > 0) {
    platformLog(LogLevel::Error, file + ": the layout's label pictures would take more than " +
                                     std::to_string(kBytes >> 20) + " MiB: " + std::to_string(refused.count) +
                                     " label(s) past it cut or left empty, from " + refused.first);
  }
  return used;
}

}  // namespace pf
