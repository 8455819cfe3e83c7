/*
 * Puts a label inside a widget so that text can take part in touches and layout. String, font and
 * colour are kept in the label alone, and the getters read them from there.
 */
#pragma once
#include <string>

#include "platform/render/Label.h"
#include "platform/ui/Widget.h"

namespace pf {

class Text;
using TextPtr = std::shared_ptr<Text>;

// A text widget; its content size is the text's size by FontMetrics (lines at "\n").
class Text : public Widget {
 public:
  static TextPtr create(const std::string& text = "", const std::string& fontName = "", float fontSize = 24);
  Text();

  void setString(const std::string& text);
  const std::string& getString() const { return label_->getString(); }
  void setFontSize(float size);
  float getFontSize() const { return label_->getFontSize(); }
  void setFontName(const std::string& name);
  void setTextColor(const Color4B& color) { label_->setTextColor(color); }
  Color4B getTextColor() const { return label_->getTextColor(); }
  // Does not measure again, so an outline leaves the content size as it was.
  void enableOutline(const Color4B& color, int size) { label_->enableOutline(color, size); }
  // A string or font changed directly on the label does not update the widget's content size; the
  // setters here do.
  Label& getLabel() const { return *label_; }

 private:
  void measure();

  LabelPtr label_;
};

}  // namespace pf
