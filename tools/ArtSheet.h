#pragma once
// Drawing and atlas helpers shared by the resource generators under tools/.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/TextLayout.h"

namespace artsheet {

namespace fs = std::filesystem;
using pf::Image;
using Px = Image::Pixel;

inline void fillEllipse(Image& img, double cx, double cy, double rx, double ry, Px p) {
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
      if (dx * dx + dy * dy <= 1) img.setPixel(x, y, p);
    }
}

inline void fillRound(Image& img, int x0, int y0, int w, int h, int r, Px p) {
  for (int y = y0; y < y0 + h; ++y)
    for (int x = x0; x < x0 + w; ++x) {
      const int cx = std::clamp(x, x0 + r, x0 + w - 1 - r), cy = std::clamp(y, y0 + r, y0 + h - 1 - r);
      if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) img.setPixel(x, y, p);
    }
}

inline void drawText(Image& img, const std::string& text, int size, Px color, int cx, int cy) {
  pf::TextStyle style;
  style.fontSize = size;
  style.color = color;
  const auto r = pf::TextLayout::render(text, style);
  img.blendFrom(r.image, cx - r.width / 2, cy - r.height / 2);
}

// The colour part way (t from 0 to 1) from a to b, each channel cut to a whole value.
inline Px mix(Px a, Px b, double t) {
  const auto m = [t](int x, int y) { return static_cast<unsigned char>(x + (y - x) * t); };
  return Px{m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// An elliptic glow of the colour filling the picture, fading to nothing at its edge: linearly, or
// with the square of the distance when `soft`.
inline Image radialGlow(int w, int h, Px colour, bool soft = true) {
  Image img(w, h, Px{0, 0, 0, 0});
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d >= 1) continue;
      Px p = colour;
      p.a = static_cast<unsigned char>(colour.a * (soft ? (1 - d) * (1 - d) : 1 - d));
      img.setPixel(x, y, p);
    }
  return img;
}

// A rounded plate: a 3-pixel rim of `edge` round a face of `fill`.
inline Image rimmedPlate(int w, int h, int r, Px edge, Px fill) {
  Image img(w, h, Px{0, 0, 0, 0});
  fillRound(img, 0, 0, w, h, r, edge);
  fillRound(img, 3, 3, w - 6, h - 6, std::max(1, r - 3), fill);
  return img;
}

// A round button: a disc of the colour in a pale rim.
inline Image roundButton(int size, Px fill) {
  Image img(size, size);
  fillEllipse(img, size / 2.0, size / 2.0, size / 2.0, size / 2.0, Px{250, 225, 150, 255});
  fillEllipse(img, size / 2.0, size / 2.0, size / 2.0 - 3, size / 2.0 - 3, fill);
  return img;
}

// An item of a table's more menu: a round button with a symbol word in it and its caption below.
inline Image menuIcon(const std::string& symbol, const std::string& caption, Px fill) {
  Image img(64, 64);
  img.blendFrom(roundButton(44, fill), 10, 0);
  drawText(img, symbol, 24, Px{255, 255, 255, 255}, 32, 22);
  drawText(img, caption, 16, Px{255, 240, 200, 255}, 32, 54);
  return img;
}

// Text with a dark outline, centred in a picture of its own size plus a margin.
inline Image outlinedWord(const std::string& text, int size, Px colour, int outline = 2,
                          Px outlineColour = Px{20, 30, 40, 255}) {
  pf::TextStyle style;
  style.fontSize = size;
  style.color = colour;
  style.outlineSize = outline;
  style.outlineColor = outlineColour;
  const auto r = pf::TextLayout::render(text, style);
  Image img(r.width + 2, r.height + 2);
  img.blendFrom(r.image, 1, 1);
  return img;
}

// Frames that the shared-extras sheet adds to an atlas that another sheet writes, by the atlas's
// file name ("public.plist"), so that writing that sheet alone keeps them.
std::vector<std::pair<std::string, Image>> extraFramesFor(const std::string& atlasFile);

// Packs named pictures in rows no wider than kSheetWidth into one texture and writes the atlas beside it.
inline constexpr int kSheetWidth = 2048;

inline void writeAtlas(const fs::path& plist, std::vector<std::pair<std::string, Image>> frames) {
  for (auto& [name, img] : extraFramesFor(plist.filename().string())) {
    const bool drawn = std::any_of(frames.begin(), frames.end(), [&wanted = name](const auto& f) { return f.first == wanted; });
    if (!drawn) frames.emplace_back(name, std::move(img));
  }
  struct Place {
    int x, y;
  };
  std::vector<Place> places;
  int x = 0, y = 0, rowHeight = 0, width = 0;
  for (const auto& [name, img] : frames) {
    if (x > 0 && x + img.width() > kSheetWidth) {
      x = 0;
      y += rowHeight + 2;
      rowHeight = 0;
    }
    places.push_back({x, y});
    x += img.width() + 2;
    width = std::max(width, x);
    rowHeight = std::max(rowHeight, img.height());
  }
  Image sheet(std::max(1, width), std::max(1, y + rowHeight));
  std::string dict;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const auto& [name, img] = frames[i];
    sheet.blendFrom(img, places[i].x, places[i].y);
    char buf[512];
    std::snprintf(buf, sizeof buf,
                  "<key>%s</key><dict><key>frame</key><string>{{%d,%d},{%d,%d}}</string>"
                  "<key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                  "<key>sourceSize</key><string>{%d,%d}</string></dict>\n",
                  name.c_str(), places[i].x, places[i].y, img.width(), img.height(), img.width(), img.height());
    dict += buf;
  }
  fs::create_directories(plist.parent_path());
  const std::string png = plist.stem().string() + ".png";
  sheet.savePng((plist.parent_path() / png).string());
  std::ofstream(plist) << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n<key>frames</key><dict>\n"
                       << dict << "</dict>\n<key>metadata</key><dict><key>format</key><integer>2</integer>"
                       << "<key>textureFileName</key><string>" << png << "</string></dict>\n</dict></plist>\n";
}

// A particle emitter of `maxParticles` glowing dots of the texture beside the file, sent out for `life`
// seconds each at `speed` within `angleVariance` degrees of the leftward direction, fading from `start`
// to a warm clear.
inline void writeParticle(const fs::path& file, const std::string& texture, int maxParticles, double life, double speed,
                   double angleVariance, double size, Px start) {
  std::ofstream out(file);
  auto real = [&out](const char* key, double value) { out << "\t<key>" << key << "</key>\n\t<real>" << value << "</real>\n"; };
  out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n";
  out << "\t<key>emitterType</key>\n\t<integer>0</integer>\n";
  out << "\t<key>maxParticles</key>\n\t<integer>" << maxParticles << "</integer>\n";
  real("duration", -1);
  real("emissionRate", maxParticles / life);
  real("particleLifespan", life);
  real("particleLifespanVariance", life / 4);
  real("angle", 180);
  real("angleVariance", angleVariance);
  real("speed", speed);
  real("speedVariance", speed / 3);
  real("gravityx", 0);
  real("gravityy", 0);
  real("sourcePositionVariancex", 4);
  real("sourcePositionVariancey", 4);
  real("startColorRed", start.r / 255.0);
  real("startColorGreen", start.g / 255.0);
  real("startColorBlue", start.b / 255.0);
  real("startColorAlpha", 1);
  real("finishColorRed", 1);
  real("finishColorGreen", 0.8);
  real("finishColorBlue", 0.3);
  real("finishColorAlpha", 0);
  real("startParticleSize", size);
  real("startParticleSizeVariance", size / 3);
  real("finishParticleSize", size / 4);
  out << "\t<key>blendFuncSource</key>\n\t<integer>770</integer>\n";
  out << "\t<key>blendFuncDestination</key>\n\t<integer>1</integer>\n";
  out << "\t<key>textureFileName</key>\n\t<string>" << texture << "</string>\n</dict>\n</plist>\n";
}

// A hand pointing down with its index finger, the tip near the lower left corner: the tutorial
// hand stands above and right of what it points at. `pressed` bends the finger and lowers the fist.
inline Image pointingHand(bool pressed) {
  constexpr int w = 60, h = 78;
  const Px skin{255, 222, 186, 255}, line{150, 92, 52, 255}, cuff{90, 160, 230, 255};
  const int drop = pressed ? 4 : 0, tip = pressed ? 67 : 75;
  Image img(w, h);
  auto shapes = [&](int grow, Px finger, Px fist, Px sleeve) {
    fillRound(img, 9 - grow, 30 + drop - grow, 16 + 2 * grow, tip - 30 - drop + 2 * grow, 7 + grow, finger);
    fillRound(img, 12 - grow, 12 + drop - grow, 40 + 2 * grow, 34 + 2 * grow, 12 + grow, fist);
    fillEllipse(img, 50, 34 + drop, 8 + grow, 10 + grow, fist);  // the thumb
    fillRound(img, 20 - grow, drop, 34 + 2 * grow, 12 + grow, 4, sleeve);
  };
  shapes(2, line, line, line);
  shapes(0, skin, skin, cuff);
  for (int k = 0; k < 3; ++k) img.fillRect(27 + k * 8, 36 + drop, 1, 9, line);  // the folded fingers
  return img;
}

}  // namespace artsheet
