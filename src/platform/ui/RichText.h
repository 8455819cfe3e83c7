#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Widget.h"

namespace pf {

class RichText;
using RichTextPtr = std::shared_ptr<RichText>;

// One piece of text in one style.
struct RichTextRun {
  std::string text;
  float fontSize = 24;
  std::string face;
  Color3B color{255, 255, 255};
};

// Text in mixed sizes, faces and colours from the markup subset
//   <font size='24' face='' color='#rrggbb'>text</font>   (nested tags inherit what they leave out)
// and <br/> for a line break. Entities &lt; &gt; &amp; &quot; &apos; and &#N; stand for their
// characters. Anything else that looks like a tag, and every unbalanced tag, shows as plain text.
// Text from outside (nicknames, chat) goes through escape() before it is put into markup, so it
// can never become a tag. Lines wrap at the wrap width by character; laid out with FontMetrics.
class RichText : public Widget {
 public:
  static RichTextPtr create();
  static RichTextPtr createWithXML(const std::string& xml);
  RichText();

  // Replaces the content; laid out at once.
  void setXML(const std::string& xml);
  // The size and colour of text outside any tag.
  void setDefaultStyle(float fontSize, const Color3B& color, const std::string& face = "");
  // 0: one line per <br/> only.
  void setWrapWidth(float width);
  float getWrapWidth() const { return wrapWidth_; }

  const std::vector<RichTextRun>& getRuns() const { return runs_; }
  // The characters shown, without markup.
  std::string getPlainText() const;
  int getLineCount() const { return lineCount_; }

  static std::string escape(const std::string& text);
  // Outside text in a font tag, escaped (the size is written without trailing zeros).
  static std::string fontMarkup(const std::string& text, const std::string& color, float size,
                                const std::string& face = "");

 private:
  void parse();
  void layout();

  std::string xml_;
  RichTextRun defaults_;
  float wrapWidth_ = 0;
  std::vector<RichTextRun> runs_;
  int lineCount_ = 0;
};

}  // namespace pf
