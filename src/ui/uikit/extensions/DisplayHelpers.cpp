/*
 * Builds the atlas, sprite, animation, shape and input widgets that screens ask for, mostly by
 * turning a parameter record into platform objects. Atlas loading and removal both go through one
 * choice of image name, so they must see the same files to agree on it. Animations live in the
 * engine's cache, while a set of names kept here remembers which of them were built by this code.
 * The shape factories compute a list of corners and hand it to EngineCompat::drawPolygon.
 */
#include "ui/uikit/extensions/DisplayHelpers.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cmath>
#include <numbers>
#include <set>

#include "ui/uikit/extensions/EngineCompat.h"
#include "ui/uikit/extensions/HandlerTableView.h"
#include "platform/base/PlatformLog.h"
#include "platform/engine/AnimationCache.h"
#include "platform/files/FileUtils.h"
#include "platform/render/Scale9Sprite.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace mj {
namespace {

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, as an empty string would match at every position.
std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

// Names of the animations this helper put into the engine's cache (asking the cache for a name it
// lacks would log a line).
std::set<std::string>& builtAnimations() {
  static std::set<std::string> names;
  return names;
}

}  // namespace

// The replacement also reaches directory names: "plist/a.plist" is looked for as "vk/a.vk" and
// otherwise becomes "plist" replaced the same way, "png/a.png".
std::string DisplayHelpers::atlasImageName(const std::string& plist) {
  const std::string preferred = replaceAll(plist, "plist", "vk");
  if (pf::FileUtils::getInstance().isFileExist(preferred)) return preferred;
  return replaceAll(plist, "plist", "png");
}

void DisplayHelpers::addPVRSpriteFrames(const std::string& plist, CompatDisplay::FramesLoaded handler) {
  CompatDisplay::addSpriteFrames(plist, atlasImageName(plist), std::move(handler));
}

void DisplayHelpers::removePVRSpriteFrames(const std::string& plist) {
  // The name is worked out from the files found now, so it matches the one used for loading only
  // while that set of files is unchanged.
  const std::string image = atlasImageName(plist);
  pf::SpriteFrameCache::getInstance().removeSpriteFramesFromFile(plist);
  pf::SpriteFrameCache::getInstance().removeSpriteFrameByName(image);
  pf::TextureCache::getInstance().removeTextureForKey(image);
}

pf::LabelPtr DisplayHelpers::newVKLable(const LabelParams& params) { return CompatDisplay::newTTFLabel(params); }

pf::SpritePtr DisplayHelpers::newMaskedSprite(const std::string& mask, const std::string& picture) {
  const pf::Image& m = pf::TextureCache::getInstance().addImage(mask)->image();
  const pf::Image& p = pf::TextureCache::getInstance().addImage(picture)->image();
  // The mask copied with its alpha, then the picture drawn over it keeping its colours and taking
  // the mask's alpha: (destination alpha, zero) blending, done on the pixels.
  pf::Image out = m;
  // With a mask 100 high and a picture 60 high, dy is 40 and mask rows 40 to 99 take picture rows
  // 0 to 59. With the heights swapped dy is -40, so the loop starts at 0 and the picture's top 40
  // rows are left out.
  const int dy = m.height() - p.height();  // bottom edges aligned
  for (int y = std::max(0, dy); y < std::min(m.height(), dy + p.height()); ++y) {
    for (int x = 0; x < std::min(m.width(), p.width()); ++x) {
      const auto src = p.pixel(x, y - dy);
      const auto dst = m.pixel(x, y);
      // Adding 127 before the division rounds to the nearest value: alphas 128 and 129 give 65,
      // where plain division would give 64.
      out.setPixel(x, y, {src.r, src.g, src.b, static_cast<std::uint8_t>((src.a * dst.a + 127) / 255)});
    }
  }
  return pf::Sprite::createWithTexture(pf::Texture::create(std::move(out)));
}

// Traced for "_%02d" and 7: "_" is copied, j skips "02" and stops at 'd', the width is 2, and "7"
// is padded to "07", giving "_07".
std::string DisplayHelpers::formatFrameIndex(const std::string& pattern, int index) {
  // Only "%%" and one integer conversion ("%d", "%i", with flags and width) are understood; the
  // pattern never works as a format string of its own.
  std::string out;
  bool used = false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (pattern[i] != '%') {
      out += pattern[i];
      continue;
    }
    if (i + 1 < pattern.size() && pattern[i + 1] == '%') {
      out += '%';
      ++i;
      continue;
    }
    std::size_t j = i + 1;
    const bool zero = j < pattern.size() && pattern[j] == '0';
    while (j < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[j]))) ++j;
    // Only the '%' is copied here; the characters after it follow through the plain branch. The
    // same happens to a second conversion, since one index fills one place.
    if (used || j >= pattern.size() || (pattern[j] != 'd' && pattern[j] != 'i')) {
      out += pattern[i];
      continue;
    }
    // Without digits the substring is empty and atoi gives 0, so "%d" gets no padding.
    const int width = std::atoi(pattern.substr(i + 1, j - i - 1).c_str());
    std::string digits = std::to_string(std::abs(index));
    // The minus sign counts towards the width but is inserted after the padding. For -5, "%03d"
    // pads to "05" and gives "-05", while "%3d" pads to " 5" and gives " -5".
    if (static_cast<int>(digits.size()) + (index < 0) < width)
      digits.insert(0, width - digits.size() - (index < 0), zero ? '0' : ' ');
    if (index < 0) digits.insert(zero ? 0 : digits.find_first_not_of(' '), "-");
    out += digits;
    used = true;
    i = j;
  }
  return out;
}

// The name alone is the key: once an animation is cached, a call with another pattern, range, time
// or direction still returns the first one. Frames are looked up only while building, so the
// atlases belong in the cache before the first call.
pf::AnimationPtr DisplayHelpers::addAnimationCache(const std::string& name, const std::string& pattern, int begin,
                                                   int count, float time, bool reversed) {
  auto& cache = pf::AnimationCache::getInstance();
  // A name in the set whose animation has left the cache falls through and is built again.
  if (builtAnimations().count(name))
    if (auto cached = cache.findAnimation(name)) return cached;
  std::vector<pf::SpriteFramePtr> frames;
  for (int i = begin; i < begin + count; ++i)
    frames.push_back(
        pf::SpriteFrameCache::getInstance().getSpriteFrameOrPlaceholder(name + formatFrameIndex(pattern, i) + ".png"));
  if (reversed) std::reverse(frames.begin(), frames.end());
  auto animation = pf::Animation::create(std::move(frames), time);
  cache.addAnimation(animation, name);
  builtAnimations().insert(name);
  return animation;
}

pf::DrawNodePtr DisplayHelpers::newCircleNode(int radius, const DrawingParams& params) {
  constexpr float kPi = 3.1415926f;
  std::vector<pf::Vec2> points;
  const int n = 2 * std::max(0, radius);
  // Radius 2 gives four corners: (2, 0), (0, 2), (-2, 0) and (0, -2), up to float rounding. For a
  // radius of 0 or less n is 0, the loop does not run and the division by n is never reached.
  for (int i = 0; i < n; ++i) {
    const float a = static_cast<float>(i) * 2 * kPi / static_cast<float>(n);
    points.emplace_back(radius * std::cos(a), radius * std::sin(a));
  }
  auto node = pf::DrawNode::create();
  EngineCompat::drawPolygon(*node, points, params);
  return node;
}

pf::DrawNodePtr DisplayHelpers::newRoundRectNode(const pf::Rect& rect, int radius, const DrawingParams& params) {
  const int r = std::max(0, radius);
  const float fr = static_cast<float>(r);
  // Offsets of the quarter arc from (r, 0) to (0, r); a radius of 0 leaves the plain corners.
  std::vector<pf::Vec2> q;
  // The loop runs once even for r = 0, so q always holds r + 1 entries and the corner loops below
  // can index it from 0 to r.
  for (int i = 0; i <= r; ++i) {
    const float a = r > 0 ? static_cast<float>(r - i) * std::numbers::pi_v<float> / (2 * fr) : 0;
    q.emplace_back(r > 0 ? fr * std::sin(a) : 0, r > 0 ? fr * std::cos(a) : 0);
  }
  const float left = rect.getMinX(), right = rect.getMaxX(), bottom = rect.getMinY(), top = rect.getMaxY();
  std::vector<pf::Vec2> points;
  // The outline runs clockwise from the left edge, and each second corner reads q backwards so
  // that neighbouring arcs join. For a 10 by 6 rectangle at the origin with radius 2, this corner
  // goes (0, 4), about (0.59, 5.41), (2, 6). A radius up to half the shorter side keeps the arcs
  // from overlapping.
  for (int i = 0; i <= r; ++i) points.emplace_back(left + fr - q[i].x, top - fr + q[i].y);
  for (int i = 0; i <= r; ++i) points.emplace_back(right - fr + q[r - i].x, top - fr + q[r - i].y);
  for (int i = 0; i <= r; ++i) points.emplace_back(right - fr + q[i].x, bottom + fr - q[i].y);
  for (int i = 0; i <= r; ++i) points.emplace_back(left + fr - q[r - i].x, bottom + fr - q[r - i].y);
  auto node = pf::DrawNode::create();
  EngineCompat::drawPolygon(*node, points, params);
  node->setContentSize(rect.size);
  return node;
}

pf::DrawNodePtr DisplayHelpers::newRectNode(const pf::Rect& rect, const RectCuts& c) {
  const float left = rect.getMinX(), right = rect.getMaxX(), bottom = rect.getMinY(), top = rect.getMaxY();
  // Each corner becomes two points, clockwise from the top left: widths 8 and 1, 2 and 3, 4 and 5,
  // then 6 and 7. On a 10 by 10 rectangle at the origin, width8 = width1 = 3 gives (0, 7) and (3,
  // 10). Widths of 0 make the two points coincide in the plain corner.
  const std::vector<pf::Vec2> points = {{left, top - c.width8},     {left + c.width1, top},
                                        {right - c.width2, top},    {right, top - c.width3},
                                        {right, bottom + c.width4}, {right - c.width5, bottom},
                                        {left + c.width6, bottom},  {left, bottom + c.width7}};
  auto node = pf::DrawNode::create();
  EngineCompat::drawPolygon(*node, points, c);
  return node;
}

pf::TableViewPtr DisplayHelpers::newTableView(const std::optional<TableViewParams>& params) {
  if (!params) return nullptr;
  // HandlerTableView calls this handler without testing it, so a record lacking it must be turned
  // away here.
  if (!params->tableCellAtIndex) {
    pf::platformLog(pf::LogLevel::Error, "tableCellAtIndex == nil");
    return nullptr;
  }
  return std::make_shared<HandlerTableView>(*params);
}

pf::EditBoxPtr DisplayHelpers::newEditbox(const EditBoxParams& params) {
  pf::EditBoxPtr box = pf::EditBox::create(params.size);
  pf::Scale9SpritePtr bg = params.bg.empty() ? pf::Scale9Sprite::create() : pf::Scale9Sprite::create(params.bg);
  bg->setAnchorPoint(pf::Vec2(0, 0));
  bg->setPreferredSize(params.size);
  // The negative order puts the background behind the box's own content, and its bottom-left
  // anchor makes it cover the box from the origin.
  box->addChild(bg, -1);
  if (params.placeHolder) box->setPlaceHolder(*params.placeHolder);
  if (params.placeHolderFontColor) box->setPlaceholderFontColor(params.placeHolderFontColor->value);
  if (params.placeHolderFontSize) box->setPlaceholderFontSize(*params.placeHolderFontSize);
  if (params.placeHolderFontName) box->setPlaceholderFontName(*params.placeHolderFontName);
  if (params.text) box->setText(*params.text);
  if (params.textColor) box->setFontColor(params.textColor->value);
  if (params.fontSize) box->setFontSize(*params.fontSize);
  if (params.fontName) box->setFontName(*params.fontName);
  // The password switch wins; inputFlag counts only when it is not set.
  if (params.isPassword) {
    box->setInputFlag(pf::EditBoxInputFlag::Password);
  } else if (params.inputFlag) {
    box->setInputFlag(*params.inputFlag);
  }
  if (params.maxLength) box->setMaxLength(*params.maxLength);
  if (params.inputMode) box->setInputMode(*params.inputMode);
  if (params.returnType) box->setReturnType(*params.returnType);
  if (params.callback) {
    // The callback is copied into the closure because events arrive after `params`, a reference to
    // the caller's record, may be gone.
    box->registerEventHandler([callback = params.callback](const std::string& name, pf::EditBox& target) {
      callback(EditBoxEvent{name, &target});
    });
  }
  return box;
}

pf::NodePtr DisplayHelpers::newWebView() { return nullptr; }

// Only the names are dropped here. The next addAnimationCache call for a name builds its animation
// anew and adds it to the engine's cache again.
void DisplayHelpers::reset() { builtAnimations().clear(); }

}  // namespace mj
