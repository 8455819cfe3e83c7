/*
 * Keeps a widget's content size equal to the measured size of the text in its label. Changes of
 * string, font or font size go to the label first and then through measure, which reads them back
 * from it. The width is that of the widest line and the height is the line count times the line
 * height.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <sstream>

#include "platform/ui/FontMetrics.h"

namespace pf {

TextPtr Text::create(const std::string& text, const std::string& fontName, float fontSize) {
  auto t = std::make_shared<Text>();
  t->label_->setFontFile(fontName);
  t->label_->setFontSize(fontSize);
  t->setString(text);
  return t;
}

Text::Text() : label_(Label::create()) {
  Node::addChild(label_);
  measure();
}

void Text::setString(const std::string& text) {
  label_->setString(text);
  measure();
}

void Text::setFontSize(float size) {
  label_->setFontSize(size);
  measure();
}

void Text::setFontName(const std::string& name) {
  label_->setFontFile(name);
  measure();
}

void Text::measure() {
  const FontMetrics& m = FontMetrics::current();
  std::istringstream lines(label_->getString());
  std::string line;
  float width = 0;
  int count = 0;
  while (std::getline(lines, line)) {
    width = std::max(width, m.measureWidth(line, label_->getFontSize(), label_->getFontFile()));
    ++count;
  }
  // An empty string yields no lines but still gets the height of one, with width 0. A line break
  // at the very end adds no line, while an empty line in the middle counts.
  const float height = static_cast<float>(std::max(1, count)) * m.lineHeight(label_->getFontSize(), label_->getFontFile());
  setContentSize(Size(width, height));
  label_->setPosition(width / 2, height / 2);
}

}  // namespace pf
