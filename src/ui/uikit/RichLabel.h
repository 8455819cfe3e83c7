#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/uikit/LabelParser.h"
#include "services/utils/LogFormat.h"
#include "platform/base/Table.h"
#include "platform/engine/Node.h"
#include "platform/render/DrawNode.h"
#include "platform/render/Sprite.h"

namespace mj {

class RichLabel;
using RichLabelPtr = std::shared_ptr<RichLabel>;

// A short marked-up text: runs of text with their own font, size, colour, shadow, outline and glow,
// and inline images, wrapped at a maximum width and aligned. Markup: "div" (one text element per
// character), "div1" (one per run) and "img"; plain text is wrapped in the implicit tag. Elements
// are measured through FontMetrics. Indexes of elements, lines, columns and records count from 0.
//
// Parameters (all optional): fontName ("Arial"), fontSize (24), fontColor (white), maxWidth (0: no
// wrapping), lineSpace, charSpace, shadow ("x,y,blur,colour"), align (0/1/2 or "左对齐"/"居中"/
// "右对齐"), valign (0/1/2 for top/centre/bottom, or "顶部对齐"/"居中"/"底部对齐").
class RichLabel : public pf::Node {
 public:
  static constexpr int DEFAULT_TYPE_DIV = LabelParser::kDefaultTypeDiv;
  static constexpr int DEFAULT_TYPE_DIV1 = LabelParser::kDefaultTypeDiv1;

  // The defaults of text elements; an owner may rewrite fontSize, fontColor and shadow and rebuild.
  struct Defaults {
    std::string fontName = "Arial";
    float fontSize = 24;
    pf::Color3B fontColor{255, 255, 255};
    float lineSpace = 0;
    float charSpace = 0;
    std::optional<std::string> shadow;
    pf::Vec2 textAlign{0, 0.5f};  // x: 0 left, 0.5 centre, 1 right; y: 0 bottom, 0.5 centre, 1 top
  };
  using ElementCallback = std::function<void(pf::Node& element, int line, int column)>;

  static RichLabelPtr create(const pf::Table& params = pf::Table::object());
  explicit RichLabel(const pf::Table& params = pf::Table::object());

  // Nothing happens when the text is the one shown.
  void setString(const std::string& text);
  const std::optional<std::string>& getString() const { return currentText_; }
  // Makes the next setString rebuild even with the same text (new defaults), the empty text too.
  void clearCurrentText() {
    currentText_ = std::string();
    rebuildNext_ = true;
  }
  void setMaxWidth(float width);
  float getMaxWidth() const { return maxWidth_; }
  void setAnchorPoint(const pf::Vec2& anchor) override;
  pf::Size getSize() const { return pf::Size(currentWidth_, currentHeight_); }
  void setDefaultLabelType(int type) { defaultLabelType_ = type; }
  int getDefaultLabelType() const { return defaultLabelType_; }
  Defaults& getDefaults() { return default_; }
  int getLinesCount() const;
  float getLineHeight(int line) const;

  pf::NodePtr getElementWithIndex(int index) const;
  pf::NodePtr getElementWithRowCol(int line, int column) const;
  std::vector<pf::NodePtr> getElementsWithLetter(const std::string& text) const;
  std::vector<pf::NodePtr> getElementsWithGroup(int record) const;
  std::size_t getElementCount() const { return allnodelist_.size(); }
  // Stops at the first call that returns true.
  void walkElements(const std::function<bool(pf::Node&, int index)>& callback) const;
  void walkLineElements(const std::function<bool(pf::Node&, int line, int column)>& callback) const;

  // Fades the elements in one after another, `speed` per second; ignored while one plays.
  void playAnimation(float speed = 15, ElementCallback callback = {});
  bool isAnimationPlaying() const { return animationCounter_ > 0; }
  void stopAnimation();

  // The colour of the last six characters read as hexadecimal pairs counted from the end (a red
  // of one digit counts), or none.
  static std::optional<pf::Color3B> convertColor(const std::string& text);
  static std::vector<std::string> stringToChars(const std::string& text, std::size_t* byteLength = nullptr);
  // Pieces between plain occurrences of the separator, empty pieces included; none for "".
  static std::optional<std::vector<std::string>> split(const std::string& text, const std::string& separator);
  // Prints "RichLabel# " and the formatted text to the console.
  template <class... Args>
  static void printf(const char* format, const Args&... args) {
    print(formatLog(format, args...));
  }
  static pf::SpritePtr getSprite(const std::string& imageName);

  // The one way to put player-chosen text (nicknames, chat, feedback) into markup or a "#key#"
  // value: "<" and ">" become "＜" and "＞", so the text can never form a tag.
  static std::string escape(const std::string& text);

  // Debug drawing, each drawing named "richlabel.debug.drawnodes" (an earlier call's are removed
  // first): the label's rectangle and origin, and at levels above 1 every element's box and position.
  static constexpr const char* kDebugDrawName = "richlabel.debug.drawnodes";
  static constexpr pf::Color4F kDebugRed{1, 0, 0, 0.5f};
  void debugDraw(int level = 2);
  static pf::DrawNodePtr drawdot(pf::Node& parent, const pf::Vec2& point, float radius = 2,
                                 const pf::Color4F& colour = kDebugRed);
  static pf::DrawNodePtr drawrect(pf::Node& parent, const pf::Rect& rect, float borderWidth = 2,
                                  const pf::Color4F& colour = kDebugRed, bool fill = false);

 private:
  static void print(const std::string& line);
  // False after an unsupported tag.
  bool buildElements();
  bool buildRecord(LabelRecord& record);
  void buildText(LabelRecord& record, bool perCharacter);
  void buildImage(LabelRecord& record);
  void removeElements();
  void layout();
  void breakLines();
  void carryBeforeClosingMark(const pf::Node& mark, std::size_t line, float& sum, int& count);
  // Places one line from its top; returns (width, height).
  std::pair<float, float> placeLine(const std::vector<pf::NodePtr>& line, float top);

  Defaults default_;
  float maxWidth_ = 0;
  float currentWidth_ = 0;
  float currentHeight_ = 0;
  pf::NodePtr containerNode_;
  std::optional<std::string> currentText_;
  bool rebuildNext_ = false;
  std::vector<LabelRecord> parsedtable_;
  std::vector<pf::NodePtr> allnodelist_;
  std::vector<std::vector<pf::NodePtr>> alllines_;
  bool laidOut_ = false;
  int animationCounter_ = 0;
  int defaultLabelType_ = DEFAULT_TYPE_DIV;
};

}  // namespace mj
