/*
 * Turns markup into styled runs and the runs into label children. parse() reads xml_ and defaults_
 * and fills runs_; layout() reads runs_, the wrap width and the font metrics, and rebuilds the
 * labels, the line count and the content size. A setter that changes the text or the default style
 * must call both in that order, while a new width needs layout() alone. Malformed markup raises no
 * error but ends up as visible characters.
 */
#include "platform/ui/RichText.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/render/Label.h"
#include "platform/ui/FontMetrics.h"
#include "platform/ui/Utf8.h"

namespace pf {

namespace {

constexpr const char* kLineBreak = "\n";

// Takes six hex digits or three, with or without '#': "#0f8" is widened to "00ff88" and gives (0,
// 255, 136). The digits are checked first because strtoul would accept a sign or stop quietly at a
// bad character.
std::optional<Color3B> parseColor(const std::string& text) {
  std::string hex = text.size() > 0 && text[0] == '#' ? text.substr(1) : text;
  if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return std::nullopt;
  const unsigned long v = std::strtoul(hex.c_str(), nullptr, 16);
  return Color3B((v >> 16) & 0xFF, (v >> 8) & 0xFF, v & 0xFF);
}

// The character an entity at text[i] ('&') stands for, and its length; nothing when it is none.
std::optional<std::pair<std::string, std::size_t>> entityAt(const std::string& text, std::size_t i) {
  static const std::pair<const char*, const char*> named[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&amp;", "&"}, {"&quot;", "\""}, {"&apos;", "'"}};
  for (const auto& [name, ch] : named)
    if (text.compare(i, std::char_traits<char>::length(name), name) == 0)
      return std::make_pair(std::string(ch), std::char_traits<char>::length(name));
  if (text.compare(i, 2, "&#") != 0) return std::nullopt;
  const std::size_t end = text.find(';', i);
  // The limit leaves at most eight digits, so the number fits even a 32-bit unsigned long, and a
  // stray "&#" does not swallow text up to a distant ';'.
  if (end == std::string::npos || end - i > 10) return std::nullopt;
  const bool hex = i + 2 < end && (text[i + 2] == 'x' || text[i + 2] == 'X');
  const std::string digits = text.substr(i + (hex ? 3 : 2), end - i - (hex ? 3 : 2));
  if (digits.empty() || digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string::npos)
    return std::nullopt;
  std::string ch;
  Utf8::append(ch, std::strtoul(digits.c_str(), nullptr, hex ? 16 : 10));
  if (ch.empty()) return std::nullopt;
  return std::make_pair(ch, end - i + 1);
}

struct Tag {
  enum Kind { Open, Close, Break } kind;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::size_t length = 0;
};

// Reads "<font a='v' ...>", "</font>" or "<br/>" at text[i]; anything else is no tag.
std::optional<Tag> tagAt(const std::string& text, std::size_t i) {
  // The first '>' ends the tag even inside a quoted value, so a value must carry it as an entity,
  // as escape() writes it.
  const std::size_t end = text.find('>', i);
  if (end == std::string::npos) return std::nullopt;
  std::string body = text.substr(i + 1, end - i - 1);
  Tag tag{Tag::Open, {}, end - i + 1};
  if (body == "/font") return Tag{Tag::Close, {}, tag.length};
  if (body == "br/" || body == "br /" || body == "br") return Tag{Tag::Break, {}, tag.length};
  if (body.compare(0, 4, "font") != 0 || (body.size() > 4 && body[4] != ' ')) return std::nullopt;
  std::size_t k = 4;
  while (true) {
    k = body.find_first_not_of(' ', k);
    if (k == std::string::npos) break;
    // For the body "font size='24'", k is 5, eq is 9 and close is 13, which yields "size" and
    // "24". An unquoted or unterminated value turns the whole tag into plain text.
    const std::size_t eq = body.find('=', k);
    if (eq == std::string::npos || eq + 1 >= body.size()) return std::nullopt;
    const char quote = body[eq + 1];
    if (quote != '\'' && quote != '"') return std::nullopt;
    const std::size_t close = body.find(quote, eq + 2);
    if (close == std::string::npos) return std::nullopt;
    tag.attributes.emplace_back(body.substr(k, eq - k), body.substr(eq + 2, close - eq - 2));
    k = close + 1;
  }
  return tag;
}

// Decoded characters are not read again, so "&amp;lt;" becomes "&lt;" and goes no further.
std::string decodeEntities(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text[i] == '&') {
      if (auto e = entityAt(text, i)) {
        out += e->first;
        i += e->second;
        continue;
      }
    }
    out += text[i++];
  }
  return out;
}

}  // namespace

RichTextPtr RichText::create() { return std::make_shared<RichText>(); }

RichTextPtr RichText::createWithXML(const std::string& xml) {
  auto rich = create();
  rich->setXML(xml);
  return rich;
}

RichText::RichText() = default;

void RichText::setXML(const std::string& xml) {
  xml_ = xml;
  parse();
  layout();
}

void RichText::setDefaultStyle(float fontSize, const Color3B& color, const std::string& face) {
  defaults_.fontSize = fontSize;
  defaults_.color = color;
  defaults_.face = face;
  parse();
  layout();
}

void RichText::setWrapWidth(float width) {
  wrapWidth_ = std::max(0.0f, width);
  layout();
}

void RichText::parse() {
  runs_.clear();
  // The bottom entry is the default style and is never popped; above it stands one style per open
  // tag, in step with opened.
  std::vector<RichTextRun> styles{defaults_};
  // A tag that is never closed shows as text: remember where each open tag's text began.
  std::vector<std::pair<std::size_t, std::size_t>> opened;  // (run count, source offset)
  std::string pending;
  auto flush = [&] {
    if (pending.empty()) return;
    RichTextRun run = styles.back();
    run.text = pending;
    runs_.push_back(run);
    pending.clear();
  };
  for (std::size_t i = 0; i < xml_.size();) {
    const char c = xml_[i];
    if (c == '<') {
      if (auto tag = tagAt(xml_, i)) {
        if (tag->kind == Tag::Close && styles.size() == 1) {
          pending += xml_.substr(i, tag->length);  // a close without an open shows as text
        } else {
          // The text gathered so far belongs to the style in force before this tag, so it must
          // become a run before the stack changes.
          flush();
          if (tag->kind == Tag::Break) {
            RichTextRun br = styles.back();
            br.text = kLineBreak;
            runs_.push_back(br);
          } else if (tag->kind == Tag::Close) {
            styles.pop_back();
            opened.pop_back();
          } else {
            RichTextRun style = styles.back();
            for (const auto& [name, value] : tag->attributes) {
              const std::string v = decodeEntities(value);
              // Text that is no number reads as 0 and is raised to 1. An attribute left out
              // inherits, but an empty face replaces the inherited one.
              if (name == "size") style.fontSize = std::max(1.0f, std::strtof(v.c_str(), nullptr));
              else if (name == "face") style.face = v;
              else if (name == "color") style.color = parseColor(v).value_or(style.color);
            }
            styles.push_back(style);
            opened.emplace_back(runs_.size(), i);
          }
        }
        i += tag->length;
        continue;
      }
    } else if (c == '&') {
      if (auto e = entityAt(xml_, i)) {
        pending += e->first;
        i += e->second;
        continue;
      }
    }
    pending += c;
    ++i;
  }
  flush();
  if (!opened.empty()) {
    // Unbalanced: everything from the first unclosed tag on is shown as it was written.
    const auto [runCount, offset] = opened.front();
    // For "a", an unclosed font tag and then "b", the entry is (1, 1): the run "b" is dropped, "a"
    // stays, and the tag with its "b" is added in the default style. Later tags, closed ones and
    // line breaks included, show as text too; only entities are decoded.
    runs_.resize(runCount);
    RichTextRun rest = defaults_;
    rest.text = decodeEntities(xml_.substr(offset));
    runs_.push_back(rest);
  }
}

std::string RichText::getPlainText() const {
  std::string out;
  for (const auto& run : runs_) out += run.text;
  return out;
}

// Places characters one by one, cutting runs into pieces at line ends, then makes a label of each
// piece. The pieces point into runs_, which must not change until the labels are made.
void RichText::layout() {
  removeAllChildren();
  const FontMetrics& metrics = FontMetrics::current();
  struct Piece {
    const RichTextRun* run;
    std::string text;
    float x;
    float width;
  };
  std::vector<std::vector<Piece>> lines(1);
  float x = 0;
  float widest = 0;
  for (const auto& run : runs_) {
    if (run.text == kLineBreak) {
      lines.emplace_back();
      x = 0;
      continue;
    }
    std::string piece;
    float pieceX = x;
    auto close = [&] {
      if (piece.empty()) return;
      const float w = metrics.measureWidth(piece, run.fontSize, run.face);
      lines.back().push_back({&run, piece, pieceX, w});
      piece.clear();
    };
    for (const std::string& ch : Utf8::split(run.text)) {
      if (ch == "\n") {
        close();
        lines.emplace_back();
        x = pieceX = 0;
        continue;
      }
      const float w = metrics.measureWidth(ch, run.fontSize, run.face);
      // With a wrap width of 100 and characters 30 wide, the fourth would end at 120 and so starts
      // a new line. The x > 0 test keeps a character wider than the limit from leaving an empty
      // line before it.
      if (wrapWidth_ > 0 && x > 0 && x + w > wrapWidth_) {
        close();
        lines.emplace_back();
        x = pieceX = 0;
      }
      piece += ch;
      x += w;
      widest = std::max(widest, x);
    }
    close();
  }
  std::vector<float> heights;
  float total = 0;
  for (const auto& line : lines) {
    // The default style sets the least height, so a line without text still takes up room.
    float h = metrics.lineHeight(defaults_.fontSize, defaults_.face);
    for (const auto& p : line) h = std::max(h, metrics.lineHeight(p.run->fontSize, p.run->face));
    heights.push_back(h);
    total += h;
  }
  lineCount_ = static_cast<int>(lines.size());
  // Lines stack from the top while y grows upwards: heights of 30 and 40 total 70 and put the line
  // bottoms at 40 and 0.
  float top = total;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    top -= heights[i];
    for (const auto& p : lines[i]) {
      auto label = Label::createWithTTF(p.text, p.run->face, p.run->fontSize);
      label->setTextColor(Color4B(p.run->color, 255));
      label->setAnchorPoint(Vec2(0, 0));
      label->setPosition(p.x, top);
      Node::addChild(label);
    }
  }
  setContentSize(Size(wrapWidth_ > 0 ? wrapWidth_ : widest, total));
}

// Working byte by byte suits UTF-8, whose multibyte characters contain no ASCII bytes. Both quote
// marks are covered, so the result also fits inside an attribute value.
std::string RichText::escape(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&apos;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string RichText::fontMarkup(const std::string& text, const std::string& color, float size,
                                 const std::string& face) {
  char sizeText[32];
  std::snprintf(sizeText, sizeof sizeText, "%g", size);
  return "<font size='" + std::string(sizeText) + "' face='" + escape(face) + "' color='" + escape(color) + "'>" +
         escape(text) + "</font>";
}

}  // namespace pf
