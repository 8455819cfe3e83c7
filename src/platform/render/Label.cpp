/*
 * Keeps a text with its style and effects, and turns them into a texture only when the node is
 * drawn. Setters store their value, set dirty_ and report the change; those that go through
 * relayout also measure the text at once, so the content size is current before any drawing. While
 * dirty_ is set, draw renders a new picture, adds the effects and clears the flag. Later draws
 * reuse the texture until a setter marks it stale again.
 */
#include "platform/render/Label.h"

#include <algorithm>
#include <cmath>

#include "platform/base/PlatformLog.h"

namespace pf {

Label::Label() { setAnchorPoint(Vec2(0.5f, 0.5f)); }

LabelPtr Label::create() { return std::make_shared<Label>(); }

LabelPtr Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  auto label = create();
  label->style_.fontFile = fontFile;
  // Font sizes are rounded but box sides are truncated: 23.5 becomes 24, while a width of 100.9
  // becomes 100.
  label->style_.fontSize = static_cast<int>(std::lround(fontSize));
  label->style_.boxWidth = static_cast<int>(dimensions.width);
  label->style_.boxHeight = static_cast<int>(dimensions.height);
  label->style_.hAlign = hAlign;
  label->style_.vAlign = vAlign;
  // Comes last because it measures with the style filled in above; writing the fields directly
  // avoids a measurement for each of them.
  label->setString(text);
  return label;
}

LabelPtr Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize,
                                     const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  (void)fontName;
  return createWithTTF(text, "", fontSize, dimensions, hAlign, vAlign);
}

void Label::relayout() {
  const TextLayout::Result r = TextLayout::measure(text_, style_);
  setContentSize(Size(static_cast<float>(r.width), static_cast<float>(r.height)));
  dirty_ = true;
  markChanged();
}

void Label::setString(const std::string& text) {
  // An equal text is skipped only while the picture is current. A new label starts dirty, so even
  // an empty first text is measured.
  if (text == text_ && !dirty_) return;
  text_ = text;
  relayout();
}

void Label::setFontFile(const std::string& fontFile) {
  style_.fontFile = fontFile;
  relayout();
}

void Label::setFontSize(float size) {
  style_.fontSize = static_cast<int>(std::lround(size));
  relayout();
}

void Label::setTextColor(const Color4B& color) {
  // Colour does not enter the content size, so the picture is marked stale without measuring
  // again.
  style_.color = {color.r, color.g, color.b, color.a};
  dirty_ = true;
  markChanged();
}

Color4B Label::getTextColor() const {
  return Color4B(style_.color.r, style_.color.g, style_.color.b, style_.color.a);
}

void Label::enableOutline(const Color4B& color, int outlineSize) {
  style_.outlineColor = {color.r, color.g, color.b, color.a};
  style_.outlineSize = outlineSize > 0 ? outlineSize : 0;
  relayout();
}

void Label::disableOutline() {
  style_.outlineSize = 0;
  relayout();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
  // Offsets lose their fraction (2.7 becomes 2, -2.7 becomes -2) and a negative blur counts as 0.
  // The content size stays that of the text alone, so adding a shadow does not shift a layout
  // built on it.
  effects_.shadow = TextEffects::Shadow{{color.r, color.g, color.b, color.a}, static_cast<int>(offset.width),
                                        static_cast<int>(offset.height), std::max(0, blurRadius)};
  dirty_ = true;
  markChanged();
}

void Label::disableShadow() {
  effects_.shadow.reset();
  dirty_ = true;
  markChanged();
}

void Label::enableGlow(const Color4B& color) {
  effects_.glow = Image::Pixel{color.r, color.g, color.b, color.a};
  dirty_ = true;
  markChanged();
}

void Label::disableGlow() {
  effects_.glow.reset();
  dirty_ = true;
  markChanged();
}

void Label::setDimensions(float width, float height) {
  style_.boxWidth = static_cast<int>(width);
  style_.boxHeight = static_cast<int>(height);
  relayout();
}

Size Label::getDimensions() const {
  return Size(static_cast<float>(style_.boxWidth), static_cast<float>(style_.boxHeight));
}

void Label::setWidth(float width) {
  style_.wrapWidth = static_cast<int>(width);
  relayout();
}

void Label::setAlignment(TextHAlignment hAlign) {
  style_.hAlign = hAlign;
  dirty_ = true;
  markChanged();
}

void Label::setAlignment(TextHAlignment hAlign, TextVAlignment vAlign) {
  style_.hAlign = hAlign;
  style_.vAlign = vAlign;
  dirty_ = true;
  markChanged();
}

int Label::getLineCount() const {
  // Wraps the text again on each call, so the count follows the current style even before the next
  // draw.
  return text_.empty() ? 0 : static_cast<int>(TextLayout::breakLines(text_, style_).size());
}

std::size_t Label::getPictureBytes() const {
  // Counts the picture with its effect margins, and after a change still gives the old picture's
  // size until the next draw.
  return texture_ ? TextLayout::pictureBytes(texture_->width(), texture_->height()) : 0;
}

void Label::draw(Renderer& renderer, const Mat& transform) {
  if (dirty_) {
    TextLayout::Result drawn = TextLayout::render(text_, style_);
    // Reported once for each new picture, not on every frame, since this runs only while dirty_ is
    // set.
    if (drawn.cut) {
      platformLog(LogLevel::Error, "label text cut to a picture of " + std::to_string(drawn.width) + " x " +
                                       std::to_string(drawn.height) + " pixels (" + std::to_string(text_.size()) +
                                       " bytes of text, " + std::to_string(drawn.lines.size()) + " lines)");
    }
    Image image = std::move(drawn.image);
    if (effects_.any()) image = effects_.apply(image);
    // An existing texture object is kept and given the new pixels; only the first draw creates
    // one.
    if (texture_) texture_->update(std::move(image));
    else texture_ = Texture::create(std::move(image));
    dirty_ = false;
  }
  // The first draw always finds dirty_ set, so texture_ has been assigned before it is read here.
  // An empty picture draws nothing.
  if (texture_->width() <= 0 || texture_->height() <= 0) return;
  const float m = static_cast<float>(effects_.margin());
  // The picture reaches the margin beyond the text on every side: 120 pixels wide with a margin of
  // 10, it spans -10 to 110, which leaves the text at 0 to 100.
  const float w = static_cast<float>(texture_->width()) - m, h = static_cast<float>(texture_->height()) - m;
  const Color4B c = tint();
  // The lower corners take v = 1 because picture rows run top to bottom while the node's y grows
  // upwards.
  const RenderVertex corners[4] = {vertex(transform, -m, -m, 0, 1, c), vertex(transform, w, -m, 1, 1, c),
                                   vertex(transform, w, h, 1, 0, c), vertex(transform, -m, h, 0, 0, c)};
  renderer.drawQuad(texture_, corners, getBlendMode(), isGreyShaded());
}

}  // namespace pf
