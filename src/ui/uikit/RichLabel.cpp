/*
 * Turns marked-up text into child nodes, one per character, run or picture, and arranges them in
 * wrapped, aligned lines. setString parses the text into records, buildElements makes the nodes
 * under containerNode_, and layout breaks them into lines, places each line and sets the content
 * size. Building and layout are separate steps, so a new width or anchor only rearranges existing
 * nodes, while new font defaults need a rebuild. allnodelist_ keeps the nodes in text order and
 * alllines_ keeps the same nodes by line; the getters, the walks and the fade-in read these lists.
 */
#include "ui/uikit/RichLabel.h"

#include "services/utils/MarkupFunctions.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "platform/base/PlatformLog.h"
#include "platform/engine/ActionInstant.h"
#include "platform/engine/ActionInterval.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextLayout.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Text.h"

namespace mj {
namespace {

constexpr float kFadeInSeconds = 0.2f;

pf::Color4B opaque(const pf::Color3B& c) { return pf::Color4B(c.r, c.g, c.b, 255); }

// Only a value parsed as a number counts; a missing attribute, a string or a bool gives the
// fallback.
float numberOr(const LabelValue* value, float fallback) {
  if (const auto* number = value ? std::get_if<double>(value) : nullptr) return static_cast<float>(*number);
  return fallback;
}

float numberOr(const std::string& text, float fallback) {
  const LabelValue value = LabelParser::typedValue(text);
  return numberOr(&value, fallback);
}

pf::Color3B colourOr(const std::string& text, const pf::Color3B& fallback) {
  return RichLabel::convertColor(text).value_or(fallback);
}

// The result is the share of a line's free width put on its left: 0 left, 0.5 centre, 1 right. An
// unknown value is logged and treated as left.
float alignX(const pf::Table& align) {
  if (align.is_null()) return 0;
  if (align == 1 || align == "居中") return 0.5f;
  if (align == 2 || align == "右对齐") return 1;
  if (align == 0 || align == "左对齐") return 0;
  pf::platformLog(pf::LogLevel::Error, "RichLabel:ctor() - invalid params.align " + align.dump());
  return 0;
}

// The numbers run opposite to the result, because y grows upwards: parameter 0 (top) gives 1 and
// parameter 2 (bottom) gives 0. A missing or unknown value means centre.
float alignY(const pf::Table& valign) {
  if (valign.is_null()) return 0.5f;
  if (valign == 0 || valign == "顶部对齐") return 1;
  if (valign == 2 || valign == "底部对齐") return 0;
  if (valign == 1 || valign == "居中") return 0.5f;
  pf::platformLog(pf::LogLevel::Error, "RichLabel:ctor() - invalid params.valign " + valign.dump());
  return 0.5f;
}

// Lines are measured by bounding box rather than content size, so a picture's scale counts in
// wrapping and line height.
float elementWidth(const pf::Node& element) { return element.getBoundingBox().size.width; }
float elementHeight(const pf::Node& element) { return element.getBoundingBox().size.height; }

// Pictures give the empty text, so they never match a newline or a closing mark.
std::string elementText(const pf::Node& element) {
  const auto* text = dynamic_cast<const pf::Text*>(&element);
  return text ? text->getString() : std::string();
}

// A font name is a system font (drawn with the default face) unless it names a font file.
bool isFontFile(const std::string& name) {
  // The match is case-sensitive and needs something before the suffix: "a.ttf" is a font file,
  // ".ttf" and "A.TTF" are not.
  auto endsWith = [&](const char* suffix) {
    const std::string s = suffix;
    return name.size() > s.size() && name.compare(name.size() - s.size(), s.size(), s) == 0;
  };
  return endsWith(".ttf") || endsWith(".otf") || endsWith(".ttc");
}

bool hasNewline(const pf::Node& element) { return elementText(element).find('\n') != std::string::npos; }

}  // namespace

RichLabelPtr RichLabel::create(const pf::Table& params) { return std::make_shared<RichLabel>(params); }

RichLabel::RichLabel(const pf::Table& params) {
  // Anything but a table is read as an empty one, and a parameter of the wrong type is ignored, so
  // its default stays.
  const pf::Table p = params.is_object() ? params : pf::Table::object();
  if (p.contains("fontName") && p["fontName"].is_string()) default_.fontName = p["fontName"];
  if (p.contains("fontSize") && p["fontSize"].is_number()) default_.fontSize = p["fontSize"];
  if (p.contains("fontColor") && p["fontColor"].is_string())
    default_.fontColor = colourOr(p["fontColor"].get<std::string>(), default_.fontColor);
  if (p.contains("maxWidth") && p["maxWidth"].is_number()) maxWidth_ = p["maxWidth"];
  if (p.contains("lineSpace") && p["lineSpace"].is_number()) default_.lineSpace = p["lineSpace"];
  if (p.contains("charSpace") && p["charSpace"].is_number()) default_.charSpace = p["charSpace"];
  if (p.contains("shadow") && p["shadow"].is_string()) default_.shadow = p["shadow"].get<std::string>();
  default_.textAlign = pf::Vec2(alignX(p.value("align", pf::Table())), alignY(p.value("valign", pf::Table())));

  containerNode_ = pf::Node::create();
  containerNode_->setCascadeOpacityEnabled(true);
  containerNode_->setCascadeColorEnabled(true);
  addChild(containerNode_);
  setCascadeOpacityEnabled(true);
  setCascadeColorEnabled(true);
  // The top-left anchor keeps the first line in place while further lines extend downwards. The
  // qualified call goes straight to the base and skips the layout of the override.
  pf::Node::setAnchorPoint(pf::Vec2(0, 1));
}

void RichLabel::setString(const std::string& text) {
  // rebuildNext_ is what lets clearCurrentText force a rebuild: the stored text alone would make
  // setString("") look like a repeat.
  if (!rebuildNext_ && currentText_ && *currentText_ == text) return;
  rebuildNext_ = false;
  // The old elements must go before parsing, since removeElements also clears parsedtable_.
  // currentText_ is set even when building fails, so setting the same unsupported text again
  // returns early.
  if (currentText_) removeElements();
  currentText_ = text;
  parsedtable_ = LabelParser::parse(text, defaultLabelType_);
  if (!buildElements()) {
    // An unsupported tag leaves nothing half-built: the label shows nothing and measures as an
    // empty text.
    removeElements();
  }
  layout();
}

void RichLabel::setMaxWidth(float width) {
  maxWidth_ = width;
  // Wrapping and alignment both depend on the maximum width, but the elements do not, so they are
  // kept and only rearranged.
  layout();
}

void RichLabel::setAnchorPoint(const pf::Vec2& anchor) {
  pf::Node::setAnchorPoint(anchor);
  if (currentText_) layout();
}

int RichLabel::getLinesCount() const {
  if (!laidOut_) return 0;
  // breakLines makes at least three lines, so up to three only those with elements are counted: a
  // text on one line gives 1, not 3. Beyond three the size is the count.
  if (alllines_.size() > 3) return static_cast<int>(alllines_.size());
  return static_cast<int>(std::count_if(alllines_.begin(), alllines_.end(), [](const auto& l) { return !l.empty(); }));
}

float RichLabel::getLineHeight(int line) const {
  if (line < 0 || line >= static_cast<int>(alllines_.size())) return 0;
  float height = 0;
  // The tallest element decides; lineSpace is not included.
  for (const auto& e : alllines_[static_cast<std::size_t>(line)]) height = std::max(height, elementHeight(*e));
  return height;
}

pf::NodePtr RichLabel::getElementWithIndex(int index) const {
  if (index < 0 || index >= static_cast<int>(allnodelist_.size())) return nullptr;
  return allnodelist_[static_cast<std::size_t>(index)];
}

pf::NodePtr RichLabel::getElementWithRowCol(int line, int column) const {
  if (line < 0 || line >= static_cast<int>(alllines_.size())) return nullptr;
  const auto& row = alllines_[static_cast<std::size_t>(line)];
  if (column < 0 || column >= static_cast<int>(row.size())) return nullptr;
  return row[static_cast<std::size_t>(column)];
}

// Compares the whole text of an element: a single character for "div", the complete run for
// "div1". The cast keeps pictures out, as their empty text would otherwise match "".
std::vector<pf::NodePtr> RichLabel::getElementsWithLetter(const std::string& text) const {
  std::vector<pf::NodePtr> found;
  for (const auto& e : allnodelist_)
    if (dynamic_cast<const pf::Text*>(e.get()) && elementText(*e) == text) found.push_back(e);
  return found;
}

// A record is one parsed piece of markup. One that produced no element, such as a picture that
// could not be loaded, gives an empty list.
std::vector<pf::NodePtr> RichLabel::getElementsWithGroup(int record) const {
  if (record < 0 || record >= static_cast<int>(parsedtable_.size())) return {};
  return parsedtable_[static_cast<std::size_t>(record)].nodelist;
}

void RichLabel::walkElements(const std::function<bool(pf::Node&, int)>& callback) const {
  for (std::size_t i = 0; i < allnodelist_.size(); ++i)
    if (callback(*allnodelist_[i], static_cast<int>(i))) return;
}

void RichLabel::walkLineElements(const std::function<bool(pf::Node&, int, int)>& callback) const {
  for (std::size_t l = 0; l < alllines_.size(); ++l)
    for (std::size_t c = 0; c < alllines_[l].size(); ++c)
      if (callback(*alllines_[l][c], static_cast<int>(l), static_cast<int>(c))) return;
}

// Each element starts invisible and waits for its turn, counted across all lines. At speed 15 the
// first starts after 1/15 s and the thirtieth after 2 s; the callback runs just before the
// element's 0.2 s fade.
void RichLabel::playAnimation(float speed, ElementCallback callback) {
  if (isAnimationPlaying()) return;
  if (speed <= 0) speed = 15;
  int k = 0;
  walkLineElements([&](pf::Node& element, int line, int column) {
    ++k;
    // The counter holds the elements whose fade has not finished. Each sequence takes one off at
    // its end, and isAnimationPlaying turns false at 0.
    ++animationCounter_;
    element.setOpacity(0);
    pf::Node* e = &element;
    element.runAction(pf::Sequence::create(
        {pf::DelayTime::create(static_cast<float>(k) / speed), pf::CallFunc::create([callback, e, line, column] {
           if (callback) callback(*e, line, column);
         }),
         pf::FadeIn::create(kFadeInSeconds), pf::CallFunc::create([this] {
           if (animationCounter_ > 0) --animationCounter_;
         })}));
    return false;
  });
}

// Elements still waiting have opacity 0, so stopping must also restore full opacity or they would
// stay invisible.
void RichLabel::stopAnimation() {
  animationCounter_ = 0;
  for (const auto& e : allnodelist_) {
    e->stopAllActions();
    e->setOpacity(255);
  }
}

// The pairs are counted from the end, so a red of one digit (a six-digit number whose leading zero
// was dropped, "012345" read as 12345) still gives the colour; a shorter red is no colour.
std::optional<pf::Color3B> RichLabel::convertColor(const std::string& text) {
  if (text.size() < 5) return std::nullopt;
  const std::string hex = text.substr(text.size() - std::min<std::size_t>(text.size(), 6));
  if (hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
  // The green and blue pairs take the last four digits and red gets the one or two before them.
  // "12345" splits into 1, 23 and 45, which gives (1, 35, 69); "#ff8800" loses its "#" and gives
  // (255, 136, 0).
  const std::size_t red = hex.size() - 4;
  auto value = [&](std::size_t at, std::size_t length) {
    return static_cast<std::uint8_t>(std::stoi(hex.substr(at, length), nullptr, 16));
  };
  return pf::Color3B(value(0, red), value(red, 2), value(red + 2, 2));
}

std::vector<std::string> RichLabel::stringToChars(const std::string& text, std::size_t* byteLength) {
  std::vector<std::string> chars;
  for (std::size_t i = 0; i < text.size();) {
    // The lead byte of a UTF-8 sequence tells its length: 0xE5 (229) starts a three-byte
    // character. Other bytes, stray continuation bytes included, stand alone as one piece.
    const auto lead = static_cast<unsigned char>(text[i]);
    std::size_t n = 1;
    if (lead >= 192 && lead <= 223) n = 2;
    else if (lead >= 224 && lead <= 239) n = 3;
    else if (lead >= 240 && lead <= 247) n = 4;
    // A sequence cut off at the end of the text is shortened to the bytes that are left, so i
    // never passes the end.
    n = std::min(n, text.size() - i);
    chars.push_back(text.substr(i, n));
    i += n;
  }
  if (byteLength) *byteLength = text.size();
  return chars;
}

// There is always one piece more than there are separators: "a,,b" gives "a", "" and "b", and an
// empty text gives one empty piece. buildText relies on this when it checks the number of pieces.
std::optional<std::vector<std::string>> RichLabel::split(const std::string& text, const std::string& separator) {
  if (separator.empty()) return std::nullopt;
  std::vector<std::string> pieces;
  std::size_t start = 0;
  for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + separator.size())
    pieces.push_back(text.substr(start, at - start));
  pieces.push_back(text.substr(start));
  return pieces;
}

void RichLabel::print(const std::string& line) { std::printf("RichLabel# %s\n", line.c_str()); }

// A picture that is missing is left out of the text, never drawn as the stand-in box.
pf::SpritePtr RichLabel::getSprite(const std::string& imageName) {
  // A leading "#" names a frame in the sprite frame cache, looked up without the "#"; any other
  // name is loaded as a texture of its own.
  if (!imageName.empty() && imageName[0] == '#') {
    auto frame = pf::SpriteFrameCache::getInstance().getSpriteFrameByName(imageName.substr(1));
    return frame && !frame->isPlaceholder() ? pf::Sprite::createWithSpriteFrame(frame) : nullptr;
  }
  auto texture = pf::TextureCache::getInstance().addImage(imageName);
  return texture && !texture->isPlaceholder() ? pf::Sprite::createWithTexture(texture) : nullptr;
}

std::string RichLabel::escape(const std::string& text) { return escapeMarkupText(text); }

void RichLabel::debugDraw(int level) {
  // Each call adds several drawings under the same name, to the label and to its container, so
  // both are searched until none is left.
  for (pf::Node* parent : {static_cast<pf::Node*>(this), containerNode_.get()})
    while (parent->getChildByName(kDebugDrawName)) parent->removeChildByName(kDebugDrawName);
  const pf::Vec2 anchor = getAnchorPointInPoints();
  drawrect(*this, pf::Rect(-anchor.x, -anchor.y, currentWidth_, currentHeight_), 1);
  drawdot(*this, pf::Vec2(), 5, pf::Color4F{1, 0, 0, 1});
  if (level <= 1) return;
  const pf::Color4F blue{0, 0, 1, 0.5f};
  for (const auto& e : allnodelist_) {
    drawrect(*containerNode_, e->getBoundingBox(), 1, blue);
    drawdot(*containerNode_, e->getPosition(), 2, blue);
  }
}

pf::DrawNodePtr RichLabel::drawdot(pf::Node& parent, const pf::Vec2& point, float radius, const pf::Color4F& colour) {
  auto node = pf::DrawNode::create();
  node->drawDot(point, radius, colour);
  parent.addChild(node, 0, kDebugDrawName);
  return node;
}

pf::DrawNodePtr RichLabel::drawrect(pf::Node& parent, const pf::Rect& rect, float borderWidth, const pf::Color4F& colour,
                                    bool fill) {
  auto node = pf::DrawNode::create();
  const std::vector<pf::Vec2> corners{rect.origin, pf::Vec2(rect.getMaxX(), rect.getMinY()),
                                      pf::Vec2(rect.getMaxX(), rect.getMaxY()), pf::Vec2(rect.getMinX(), rect.getMaxY())};
  // Without fill the inside is fully transparent and only the border shows.
  node->drawPolygon(corners, fill ? colour : pf::Color4F{0, 0, 0, 0}, borderWidth, colour);
  parent.addChild(node, 0, kDebugDrawName);
  return node;
}

bool RichLabel::buildElements() {
  for (auto& record : parsedtable_)
    if (!buildRecord(record)) return false;
  return true;
}

bool RichLabel::buildRecord(LabelRecord& record) {
  if (record.labelname == "div" || record.labelname == "div1") {
    buildText(record, record.labelname == "div");
  } else if (record.labelname == "img") {
    buildImage(record);
  } else {
    // Inside the class this name means the static RichLabel::printf, not the C function, which is
    // why a std::string can be passed for %s.
    printf("not support label %s", record.labelname);
    return false;
  }
  return true;
}

// Makes one element per character or one for the whole run, all sharing the record's style. An
// attribute of the record wins over the label's default, and a colour that cannot be read falls
// back to the default colour.
void RichLabel::buildText(LabelRecord& record, bool perCharacter) {
  const std::string tag = perCharacter ? "<div>" : "<div1>";
  const std::string content = record.content.value_or("");
  record.charlist = stringToChars(content);
  const LabelValue* name = record.find("fontname");
  const std::string fontName = name ? LabelParser::valueText(*name) : default_.fontName;
  const float fontSize = numberOr(record.find("fontsize"), default_.fontSize);
  const LabelValue* colour = record.find("fontcolor");
  const pf::Color3B fontColor = colour ? colourOr(LabelParser::valueText(*colour), default_.fontColor) : default_.fontColor;

  // A shadow is "x,y,blur,colour": "2,-2,1,000000" means offset (2, -2), blur 1, black. With any
  // other number of pieces the shadow is dropped and the text still drawn. This check also makes
  // the indexes 0 to 3 used below valid.
  std::optional<std::vector<std::string>> shadow;
  if (const LabelValue* s = record.find("shadow")) shadow = split(LabelParser::valueText(*s), ",");
  else if (default_.shadow) shadow = split(*default_.shadow, ",");
  if (shadow && shadow->size() != 4) {
    printf("parser %s property shadow error", tag);
    shadow.reset();
  }
  // An outline is "width,colour", so exactly two pieces are needed; there is no default outline.
  std::optional<std::vector<std::string>> outline;
  if (const LabelValue* o = record.find("outline")) outline = split(LabelParser::valueText(*o), ",");
  if (outline && outline->size() != 2) {
    printf("parser %s property outline error", tag);
    outline.reset();
  }
  const LabelValue* glow = record.find("glow");

  auto make = [&](const std::string& text) {
    auto element = std::make_shared<pf::Text>();
    if (isFontFile(fontName)) element->setFontName(fontName);
    if (fontSize != element->getFontSize()) element->setFontSize(fontSize);
    element->setString(text);
    element->setTextColor(opaque(fontColor));
    element->setCascadeOpacityEnabled(true);
    element->setCascadeColorEnabled(true);
    pf::Label& label = element->getLabel();
    if (shadow) {
      const auto& s = *shadow;
      label.enableShadow(opaque(colourOr(s[3], pf::Color3B())), pf::Size(numberOr(s[0], 0), numberOr(s[1], 0)),
                         static_cast<int>(numberOr(s[2], 0)));
    }
    if (outline) label.enableOutline(opaque(colourOr((*outline)[1], pf::Color3B())), static_cast<int>(numberOr((*outline)[0], 0)));
    if (glow) label.enableGlow(opaque(colourOr(LabelParser::valueText(*glow), pf::Color3B())));
    // The element is entered in three places: the container draws it, allnodelist_ gives its place
    // in the text for layout, and nodelist serves getElementsWithGroup.
    containerNode_->addChild(element);
    allnodelist_.push_back(element);
    record.nodelist.push_back(element);
  };
  if (perCharacter) {
    for (const auto& ch : record.charlist) make(ch);
  } else if (!content.empty()) {
    make(content);
  }
}

void RichLabel::buildImage(LabelRecord& record) {
  const LabelValue* src = record.find("src");
  // A picture without a source or one that cannot be loaded is skipped, and the rest of the text
  // is still built; only an unsupported tag makes the build fail.
  if (!src) return;
  auto sprite = getSprite(LabelParser::valueText(*src));
  if (!sprite) {
    printf("<img> - create sprite failde");
    return;
  }
  // Scale and rotation are set before layout runs, because lines are measured from the finished
  // sprite.
  if (const LabelValue* scale = record.find("scale")) sprite->setScale(numberOr(scale, 1));
  if (const LabelValue* rotate = record.find("rotate")) sprite->setRotation(numberOr(rotate, 0));
  // A value that is not a bool counts as visible. A hidden picture is still in the list, so it
  // keeps its room in the line.
  if (const LabelValue* visible = record.find("visible")) {
    const auto* flag = std::get_if<bool>(visible);
    sprite->setVisible(flag ? *flag : true);
  }
  sprite->setCascadeOpacityEnabled(true);
  containerNode_->addChild(sprite);
  allnodelist_.push_back(sprite);
  record.nodelist.push_back(sprite);
}

void RichLabel::removeElements() {
  parsedtable_.clear();
  allnodelist_.clear();
  alllines_.clear();
  // Elements removed in mid-fade could otherwise leave the counter above 0, and playAnimation
  // would then refuse to start.
  animationCounter_ = 0;
  containerNode_->removeAllChildren();
}

void RichLabel::breakLines() {
  // A maximum width of 0 or less means no wrapping, so only newlines break the text.
  const float limit = maxWidth_ > 0 ? maxWidth_ : std::numeric_limits<float>::infinity();
  alllines_.assign(3, {});
  std::size_t line = 0;
  float sum = 0;
  int count = 0;
  for (const auto& element : allnodelist_) {
    const float width = elementWidth(*element);
    ++count;
    sum += width;
    bool startedLine = false;
    // The width includes the gaps between elements. With limit 100, charSpace 5 and elements 30
    // wide, three take 90 + 10 = 100 and fit; the fourth makes 135 and starts the next line with
    // sum 30 and count 1.
    if (sum + static_cast<float>(count - 1) * default_.charSpace > limit) {
      ++line;
      sum = width;
      count = 1;
      startedLine = true;
    }
    if (alllines_.size() <= line) alllines_.resize(line + 1);
    // This must come before the element itself is added, so that the carried character stands in
    // front of the mark.
    if (startedLine) carryBeforeClosingMark(*element, line, sum, count);
    alllines_[line].push_back(element);
    // The newline element stays at the end of the line it closes. One that was itself wrapped has
    // already started a line and does not break again.
    if (!startedLine && elementText(*element) == "\n") {
      ++line;
      sum = 0;
      count = 0;
    }
  }
}

// A closing mark starts no wrapped line: the character before it comes down to the new line too.
void RichLabel::carryBeforeClosingMark(const pf::Node& mark, std::size_t line, float& sum, int& count) {
  std::vector<pf::NodePtr>& previous = alllines_[line - 1];
  // Nothing is carried if the previous line would be left empty or if its last element holds a
  // newline, since that break was intended. Just one element moves down, and sum and count take it
  // in so that later wrapping stays right.
  if (!pf::TextLayout::startsNoLine(elementText(mark)) || previous.size() < 2 || hasNewline(*previous.back())) return;
  alllines_[line].push_back(previous.back());
  sum += elementWidth(*previous.back());
  ++count;
  previous.pop_back();
}

// Measures the line first, as alignment needs its full width and height, then positions its
// elements from left to right.
std::pair<float, float> RichLabel::placeLine(const std::vector<pf::NodePtr>& line, float top) {
  const float space = default_.charSpace;
  const pf::Vec2 align = default_.textAlign;
  const bool runs = defaultLabelType_ == DEFAULT_TYPE_DIV1;
  float lineWidth = 0;
  float lineHeight = 0;
  float running = 0;
  for (const auto& e : line) {
    lineHeight = std::max(lineHeight, elementHeight(*e));
    running += elementWidth(*e) + space;
    // In "div1" mode an element can hold a newline inside its run. It ends a row, so the line is
    // as wide as its longest row rather than the sum of them all.
    if (runs && hasNewline(*e)) {
      lineWidth = std::max(lineWidth, running);
      running = 0;
    }
  }
  // Each element added a gap after itself, so the last one is taken off again.
  lineWidth = line.empty() ? 0 : std::max(lineWidth, running) - space;

  // With maximum width 200, a centred line of 120 starts at 40.
  const float xOffset = align.x * (maxWidth_ - lineWidth);
  const float yOffset = align.y * lineHeight - lineHeight;
  float x = 0;
  int row = 0;
  for (const auto& e : line) {
    const float width = elementWidth(*e);
    e->setAnchorPoint(pf::Vec2(0.5f, align.y));
    const float rowShift = runs ? static_cast<float>(row) * e->getContentSize().height : 0;
    e->setPosition(xOffset + x + width / 2, top + yOffset - rowShift);
    x += width + space;
    if (runs && hasNewline(*e)) {
      x = 0;
      ++row;
    }
  }
  return {lineWidth, lineHeight};
}

// Lines are placed downwards from y 0 inside the container, so top falls while height grows. It
// uses the elements as they are and may run at any time, also without text.
void RichLabel::layout() {
  breakLines();
  float top = 0;
  float width = 0;
  float height = 0;
  for (const auto& line : alllines_) {
    const auto [lineWidth, lineHeight] = placeLine(line, top);
    width = std::max(width, lineWidth);
    height += lineHeight + default_.lineSpace;
    top -= lineHeight + default_.lineSpace;
  }
  height -= default_.lineSpace;
  currentWidth_ = width;
  currentHeight_ = height;
  laidOut_ = true;
  setContentSize(pf::Size(width, height));
  // Raising the container by the full height puts the first line at the label's top edge. The x
  // shift undoes the alignment offset of the widest line: at maximum width 200 and width 120,
  // centred, 40 and -40 cancel and that line starts at 0.
  containerNode_->setPosition(-(maxWidth_ - width) * default_.textAlign.x, height);
}

}  // namespace mj
