// Writes the pictures that many screens name and no screen's own sheet draws: the dialog corners and
// title bar, the experience bar, the coins beside the players' money, the table heads' gold plate and
// turn mark, the launcher's progress bars and marks, the loading hand's frames, the home buttons'
// flashes, glows and particles, the marquee strip, the sub-page ribbons and words, and the small
// atlases that screens load by name. Frames that belong to another sheet's atlas are handed to it
// through artsheet::extraFramesFor.
// The output is committed; run it again after a change:
//   cmake --build --preset default --target mjres && build/default/mjres <source dir> shared_extras
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::fillEllipse;
using artsheet::fillRound;
using artsheet::mix;
using artsheet::outlinedWord;
using artsheet::radialGlow;
using artsheet::rimmedPlate;
using artsheet::writeAtlas;
using artsheet::writeParticle;
using artsheet::fs::path;
using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 214, 96, 255};
const Px kDarkGold{150, 96, 20, 255};
const Px kCream{255, 246, 220, 255};
const Px kBrown{110, 66, 30, 255};
const Px kGreen{90, 190, 70, 255};
const Px kDarkGreen{30, 90, 30, 255};
const Px kRed{220, 70, 50, 255};
const Px kDarkRed{110, 20, 10, 255};
const Px kBlue{70, 150, 230, 255};

// A coin of diameter d: a rim, a face and a word in the middle.
Image coin(int d, Px rim, Px face, const std::string& word, Px ink) {
  Image img(d, d, kClear);
  fillEllipse(img, d / 2.0, d / 2.0, d / 2.0 - 0.5, d / 2.0 - 0.5, rim);
  fillEllipse(img, d / 2.0, d / 2.0, d / 2.0 - 3, d / 2.0 - 3, face);
  fillEllipse(img, d / 2.0 - d / 8.0, d / 2.0 - d / 8.0, d / 6.0, d / 8.0, mix(face, Px{255, 255, 255, 255}, 0.5));
  const Image w = outlinedWord(word, d * 11 / 20, ink, 1, rim);
  img.blendFrom(w, (d - w.width()) / 2, (d - w.height()) / 2);
  return img;
}

Image goldCoin(int d) { return coin(d, kDarkGold, kGold, "金", Px{150, 90, 10, 255}); }
Image beanCoin(int d) { return coin(d, Px{120, 70, 20, 255}, Px{236, 176, 90, 255}, "豆", Px{120, 60, 10, 255}); }

// A blue cut gem of width w.
Image diamond(int w) {
  const int h = w * 4 / 5;
  Image img(w, h, kClear);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double cx = std::abs(x + 0.5 - w / 2.0);
      const bool crown = y < h / 3 && cx < w / 2.0 - (h / 3.0 - y) * 0.6;
      const bool body = y >= h / 3 && cx < (h - y) * (w / 2.0) / (h * 2.0 / 3);
      if (crown || body) img.setPixel(x, y, y < h / 3 ? Px{170, 220, 255, 255} : (x < w / 2 ? kBlue : Px{40, 110, 200, 255}));
    }
  return img;
}

// A bar that stretches as nine pieces: a dark track, or a filled face with a shine.
Image bar(int w, int h, Px rim, Px face) {
  Image img = rimmedPlate(w, h, h / 2, rim, face);
  img.fillRect(h / 2, 3, w - h, std::max(1, h / 5), mix(face, Px{255, 255, 255, 255}, 0.4));
  return img;
}

// A word in outlined letters, padded to its own size.
Image word(const std::string& text, int size, Px ink, Px outline) { return outlinedWord(text, size, ink, 2, outline); }

// A plate with a word on it; a word too wide for the plate is drawn smaller, within its rim.
Image wordPlate(int w, int h, const std::string& text, Px rim, Px face, Px ink) {
  Image img = rimmedPlate(w, h, std::min(w, h) / 4, rim, face);
  int size = h * 11 / 20;
  Image t = outlinedWord(text, size, ink, 1, rim);
  while (t.width() > w * 9 / 10 && size > 8) {
    size = size * 9 / 10;
    t = outlinedWord(text, size, ink, 1, rim);
  }
  img.blendFrom(t, (w - t.width()) / 2, (h - t.height()) / 2);
  return img;
}

// A ring of light of diameter d, `width` pixels thick.
Image ring(int d, double width, Px colour) {
  Image img(d, d, kClear);
  const double r = d / 2.0 - width;
  for (int y = 0; y < d; ++y)
    for (int x = 0; x < d; ++x) {
      const double dist = std::hypot(x + 0.5 - d / 2.0, y + 0.5 - d / 2.0);
      const double a = std::max(0.0, 1 - std::abs(dist - r) / width);
      if (a > 0) img.setPixel(x, y, Px{colour.r, colour.g, colour.b, static_cast<unsigned char>(colour.a * a)});
    }
  return img;
}

// An arrow pointing down in the colour, w wide.
Image downArrow(int w, int h, Px fill, Px edge) {
  Image img(w, h, kClear);
  for (int pass = 0; pass < 2; ++pass) {
    const int grow = pass == 0 ? 2 : 0;
    const Px c = pass == 0 ? edge : fill;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const double cx = std::abs(x + 0.5 - w / 2.0);
        const bool shaft = y < h / 2 && cx < w / 6.0 + grow;
        const bool head = y >= h / 2 - grow && cx < (h - y) * (w / 2.0) / (h / 2.0) + grow - 2;
        if (shaft || head) img.setPixel(x, y, c);
      }
  }
  return img;
}

// The tutorial hand moved along a short bob: frame i of n.
Image bobbingHand(int i, int n) {
  const Image hand = artsheet::pointingHand(i > n / 2);
  Image img(hand.width(), hand.height() + 8, kClear);
  const int lift = static_cast<int>(std::lround(4 + 4 * std::cos(2 * M_PI * (i - 1) / n)));
  img.blendFrom(hand, 0, lift);
  return img;
}

// A flash sweeping across a button face: frame i of n, a slanted band of light.
Image sweep(int w, int h, int i, int n, Px colour) {
  Image img(w, h, kClear);
  const double centre = -w * 0.3 + (w * 1.6) * (i - 1) / std::max(1, n - 1);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double d = std::abs(x + 0.5 - centre - (h / 2.0 - y) * 0.5);
      const double a = std::max(0.0, 1 - d / (w * 0.12));
      if (a > 0) img.setPixel(x, y, Px{colour.r, colour.g, colour.b, static_cast<unsigned char>(colour.a * a)});
    }
  return img;
}

// An envelope: a plate with its flap drawn in the rim's colour.
Image envelope(int w, int h) {
  Image img = rimmedPlate(w, h, 6, kDarkGold, kCream);
  for (int x = 0; x < w; ++x) {
    const int y = static_cast<int>(std::lround(std::min(x, w - 1 - x) * (h * 0.55) / (w / 2.0)));
    for (int k = 0; k < 3; ++k) img.setPixel(x, std::min(h - 1, 3 + y + k), kDarkGold);
  }
  return img;
}

// A round button with a turning arrow.
Image rotateButton() {
  Image img(64, 64, kClear);
  fillEllipse(img, 32, 32, 31, 31, kDarkGreen);
  fillEllipse(img, 32, 32, 27, 27, kGreen);
  img.blendFrom(ring(40, 3.5, kCream), 12, 12);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x <= y; ++x) img.setPixel(46 + x - y / 2, 24 + y, kCream);
  return img;
}

// A light patch with soft edges, for sheets shown behind words.
Image softPanel(int w, int h, Px colour) {
  Image img(w, h, kClear);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double edge = std::min(std::min(x, w - 1 - x) / 40.0, 1.0) * std::min(std::min(y, h - 1 - y) / 6.0, 1.0);
      img.setPixel(x, y, Px{colour.r, colour.g, colour.b, static_cast<unsigned char>(colour.a * edge)});
    }
  return img;
}

// The marquee's strip: dark, one colour down the stretched middle, fading in at its left end and out
// before its right cap, which lies beyond the text window and stays clear.
Image marqueeStrip() {
  Image img(860, 40, kClear);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 860; ++x) {
      const double fade = std::clamp(std::min(x / 170.0, (736 - x) / 56.0), 0.0, 1.0);
      const Px c = (y < 2 || y > 37) ? Px{214, 170, 84, 255} : Px{20, 30, 40, 200};
      img.setPixel(x, y, Px{c.r, c.g, c.b, static_cast<unsigned char>(c.a * fade)});
    }
  return img;
}

// A felt background with a darker edge, for a table screen.
Image felt(int w, int h, Px centre, Px edge) {
  Image img(w, h, edge);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x + 0.5 - w / 2.0) / (w / 2.0), dy = (y + 0.5 - h / 2.0) / (h / 2.0);
      img.setPixel(x, y, mix(centre, edge, std::min(1.0, std::sqrt(dx * dx + dy * dy) * 0.8)));
    }
  return img;
}

// The ten digit frames of a number atlas, "<prefix><digit>.png".
void digits(Frames& f, const std::string& prefix, int size, Px ink, Px outline) {
  for (int d = 0; d <= 9; ++d) f.emplace_back(prefix + std::to_string(d) + ".png", word(std::to_string(d), size, ink, outline));
}

void save(const Image& img, const path& file) {
  artsheet::fs::create_directories(file.parent_path());
  img.saveToFile(file.string());
}

// A titled dialog's face. It is stretched as the background and also laid unscaled into both bottom
// corners (the left one mirrored), so it carries no rim of its own that would show as a box there:
// only a small gold flourish in its lower right corner, which the stretch keeps whole.
Image titledDialogPlate() {
  const int d = 96;
  Image img(d, d, kClear);
  fillRound(img, 0, 0, d, d, 22, Px{255, 244, 214, 255});
  const Px flourish{214, 170, 84, 255};
  for (int y = d - 30; y < d; ++y)
    for (int x = d - 30; x < d; ++x) {
      const double dist = std::hypot(x + 0.5 - (d - 6), y + 0.5 - (d - 6));
      if (std::abs(dist - 18) < 1.2 && x < d - 8 && y < d - 8) img.setPixel(x, y, flourish);
    }
  fillEllipse(img, d - 20.5, d - 20.5, 2.5, 2.5, flourish);
  return img;
}

// ---------------------------------------------------------------- frames given to other atlases

Frames publicExtras() {
  Frames f;
  f.emplace_back("public_frame_bg6.png", titledDialogPlate());
  // The title bar is stretched with 30-pixel caps round a 480-pixel middle: it is drawn that wide.
  f.emplace_back("public_frame_top_bg1.png", bar(540, 54, kDarkGold, Px{246, 196, 90, 255}));
  f.emplace_back("public_load_a_01.png", bar(30, 12, kDarkGreen, Px{120, 220, 80, 255}));
  f.emplace_back("public_load_a_02.png", bar(30, 12, Px{30, 40, 50, 255}, Px{60, 76, 90, 255}));
  f.emplace_back("public_gk.png", softPanel(300, 4, Px{214, 170, 84, 220}));
  f.emplace_back("public_message.png", envelope(60, 44));
  f.emplace_back("public_head_frame_02.png", ring(100, 5, kGold));
  f.emplace_back("icon_middle_gold.png", goldCoin(48));
  f.emplace_back("icon_middle_jindou.png", beanCoin(48));
  f.emplace_back("icon_new_default.png", envelope(80, 60));
  f.emplace_back("icon_new_1.png", envelope(80, 60));
  f.emplace_back("icon_table_qsmj_01.png", wordPlate(44, 44, "秘", Px{90, 40, 120, 255}, Px{180, 120, 220, 255}, kCream));
  f.emplace_back("icon_table_qsmj_02.png", wordPlate(44, 44, "番", Px{90, 40, 120, 255}, Px{180, 120, 220, 255}, kCream));
  f.emplace_back("table_dachubs.png", downArrow(26, 30, Px{255, 220, 60, 255}, Px{120, 70, 0, 255}));
  f.emplace_back("btn_tab3_normal.png", rimmedPlate(180, 66, 14, Px{120, 80, 40, 255}, Px{226, 192, 140, 255}));
  f.emplace_back("btn_tab3_on.png", rimmedPlate(180, 66, 14, Px{150, 80, 0, 255}, Px{255, 226, 120, 255}));
  f.emplace_back("btn_rotate.png", rotateButton());
  f.emplace_back("home_btn_jiantou_1.png", downArrow(36, 30, kGold, kDarkGold));
  f.emplace_back("home_btn_jiantou_2.png", downArrow(36, 30, Px{255, 250, 200, 255}, kDarkGold));
  const Px guiyangRim{120, 40, 20, 255}, guiyangFace{240, 120, 60, 255};
  f.emplace_back("table_icon_ddou.png", wordPlate(56, 30, "点豆", guiyangRim, guiyangFace, kCream));
  f.emplace_back("table_icon_mdou.png", wordPlate(56, 30, "闷豆", guiyangRim, guiyangFace, kCream));
  f.emplace_back("table_icon_zdou.png", wordPlate(56, 30, "转豆", guiyangRim, guiyangFace, kCream));
  f.emplace_back("table_icon_zheng.png", wordPlate(30, 30, "正", guiyangRim, guiyangFace, kCream));
  // The halls' and rooms' name words of the room lists and the search screen, and the halls' icons.
  const Px nameInk{255, 240, 200, 255}, nameRim{110, 50, 10, 255};
  const std::pair<const char*, const char*> words[] = {
      {"search_fonts_dz.png", "大众麻将"}, {"search_fonts_er.png", "二人麻将"}, {"search_fonts_fk.png", "疯狂血战"},
      {"search_fonts_gyzj.png", "贵阳捉鸡"}, {"search_fonts_xl.png", "血流成河"}, {"search_fonts_xzdd.png", "血战到底"},
      {"room_font_cjc.png", "初级场"}, {"room_font_zjc.png", "中级场"}, {"room_font_gjc.png", "高级场"},
      {"room_font_jyc.png", "精英场"}, {"room_font_dsc.png", "大师场"}, {"room_font_qsc.png", "雀圣场"},
      {"choice_fonts_dazong_green.png", "大众麻将"}, {"choice_fonts_erren_green.png", "二人麻将"},
      {"choice_fonts_fengkuang_red.png", "疯狂血战"}, {"choice_fonts_xueliu_organic.png", "血流成河"}};
  for (const auto& [name, text] : words) f.emplace_back(name, word(text, 36, nameInk, nameRim));
  const struct {
    const char* name;
    const char* text;
    Px rim, face;
  } halls[] = {{"choice_dazong2.jpg", "大众", {30, 90, 40, 255}, {90, 180, 90, 255}},
               {"choice_dazong2_danji.jpg", "单机", {30, 90, 40, 255}, {90, 180, 90, 255}},
               {"choice_erren2.jpg", "二人", {30, 90, 40, 255}, {90, 180, 90, 255}},
               {"choice_erren2_danji.jpg", "单机", {30, 90, 40, 255}, {90, 180, 90, 255}},
               {"choice_fengkuang2.jpg", "疯狂", {90, 40, 120, 255}, {170, 110, 220, 255}},
               {"choice_xueliu2.jpg", "血流", {120, 30, 20, 255}, {220, 80, 60, 255}},
               {"choice_xueliu2_danji.jpg", "单机", {120, 30, 20, 255}, {220, 80, 60, 255}}};
  for (const auto& h : halls) f.emplace_back(h.name, wordPlate(200, 120, h.text, h.rim, h.face, kCream));
  f.emplace_back("icon_gold_gift_pack.png", wordPlate(80, 80, "礼", kDarkRed, kRed, kGold));
  return f;
}

Frames tableHeadExtras() {
  Frames f;
  f.emplace_back("icon_small_gold.png", goldCoin(32));
  f.emplace_back("icon_small_jindou.png", beanCoin(32));
  f.emplace_back("head_gold_bg.png", rimmedPlate(30, 30, 10, Px{20, 30, 40, 230}, Px{40, 56, 70, 210}));
  return f;
}

const std::map<std::string, Frames (*)()>& extras() {
  static const std::map<std::string, Frames (*)()> byAtlas = {{"public.plist", publicExtras},
                                                              {"table_head.plist", tableHeadExtras}};
  return byAtlas;
}

// ---------------------------------------------------------------- this sheet's own files

// The stretched backgrounds and glows keep 44 by 29 pixels at their corners, as the bars stretch them.
void launcherAtlas(const path& res) {
  Frames f;
  f.emplace_back("load_green_top.png", bar(60, 24, kDarkGreen, Px{120, 220, 80, 255}));
  f.emplace_back("load_green_top2.png", bar(60, 14, kDarkGreen, Px{120, 220, 80, 255}));
  f.emplace_back("load_green_bg.png", bar(89, 59, Px{20, 40, 30, 255}, Px{40, 70, 50, 255}));
  f.emplace_back("load_green_grow.png", radialGlow(89, 59, Px{190, 255, 150, 200}));
  f.emplace_back("load_red_top.png", bar(60, 24, kDarkRed, Px{240, 100, 80, 255}));
  f.emplace_back("load_red_top_2.png", bar(60, 14, kDarkRed, Px{240, 100, 80, 255}));
  f.emplace_back("load_red_bg.png", bar(89, 59, Px{50, 20, 20, 255}, Px{80, 40, 40, 255}));
  f.emplace_back("load_red_grow.png", radialGlow(89, 59, Px{255, 160, 140, 200}));
  f.emplace_back("load_icon_down_jt.png", downArrow(30, 34, Px{120, 220, 80, 255}, kDarkGreen));
  f.emplace_back("load_icon_finish.png", coin(36, kDarkGreen, Px{120, 220, 80, 255}, "✓", kCream));
  f.emplace_back("load_icon_error.png", coin(36, kDarkRed, kRed, "!", kCream));
  f.emplace_back("load_icon_stop.png", coin(36, kDarkRed, kRed, "停", kCream));
  writeAtlas(res / "texture/launch.plist", f);
}

void animationAtlases(const path& res) {
  Frames hand;
  for (int i = 1; i <= 10; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "loading_hand_%02d.png", i);
    hand.emplace_back(name, bobbingHand(i, 10));
  }
  writeAtlas(res / "anims/loading_hand.plist", hand);
  // The activity button's flash and the arena and more-modes buttons' sweeps.
  const struct {
    const char* atlas;
    const char* prefix;
    int w, h, count;
    Px colour;
  } sweeps[] = {{"home_activity", "home_activity_grow", 108, 108, 6, Px{255, 250, 210, 220}},
                {"home_jjms", "home_jjms_grow", 228, 110, 8, Px{255, 240, 200, 200}},
                {"home_wfxz", "home_wfxz_grow", 228, 90, 8, Px{220, 240, 255, 200}}};
  for (const auto& s : sweeps) {
    Frames f;
    for (int i = 1; i <= s.count; ++i) {
      char name[64];
      std::snprintf(name, sizeof name, "%s_%02d.png", s.prefix, i);
      f.emplace_back(name, sweep(s.w, s.h, i, s.count, s.colour));
    }
    writeAtlas(res / "anims" / (std::string(s.atlas) + ".plist"), f);
  }
  // The arena team button's glow: a ring swelling over nine frames.
  Frames glow;
  for (int i = 1; i <= 9; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "anims_btn_grow_%02d.png", i);
    glow.emplace_back(name, ring(160, 6 + i, Px{255, 240, 170, static_cast<unsigned char>(240 - i * 20)}));
  }
  writeAtlas(res / "anims/anims_btn_grow.plist", glow);
}

// The small atlases that screens load by name: the sign-in page's customer-service button and the
// number and plate frames of the others.
void namedAtlases(const path& res) {
  Frames authorize{{"auth_btn_kefu.png", wordPlate(120, 48, "客服", Px{30, 80, 130, 255}, Px{90, 160, 230, 255}, kCream)}};
  // One sign-in button per authorization type: the guest's and the channels' accounts.
  const char* const kinds[] = {"游客登录", "微信登录", "QQ登录", "账号登录", "手机登录", "渠道登录"};
  for (int type = 0; type < 6; ++type) {
    const bool guest = type == 0;
    authorize.emplace_back("auth_btn_" + std::to_string(type) + ".png",
                           wordPlate(220, 84, kinds[type], guest ? Px{140, 80, 10, 255} : Px{20, 80, 30, 255},
                                     guest ? Px{255, 214, 96, 255} : Px{110, 200, 90, 255}, kCream));
  }
  writeAtlas(res / "texture/authorize.plist", authorize);
  const struct {
    const char* atlas;
    Px ink, outline;
  } numbers[] = {{"home_difen", kGold, kBrown},
                 {"table_num_yellow_font", Px{255, 226, 80, 255}, Px{110, 60, 0, 255}},
                 {"room_num", kCream, Px{30, 60, 90, 255}}};
  for (const auto& n : numbers) {
    Frames f;
    digits(f, std::string(n.atlas) + "_", 30, n.ink, n.outline);
    writeAtlas(res / "texture" / (std::string(n.atlas) + ".plist"), f);
  }
  for (const char* plate : {"package_dlsjb", "package_sc", "sign", "private", "table_profile"}) {
    writeAtlas(res / "texture" / (std::string(plate) + ".plist"),
               {{std::string(plate) + "_bg.png", rimmedPlate(96, 96, 20, Px{150, 100, 50, 255}, Px{255, 244, 214, 255})}});
  }
}

void pictures(const path& res) {
  save(downArrow(34, 40, Px{255, 230, 90, 255}, Px{130, 70, 0, 255}), res / "image/head/head_top_1.png");
  save(marqueeStrip(), res / "image/home/home_zoumadeng_bg.png");
  save(diamond(36), res / "image/icon/icon_small_diamond.png");
  save(beanCoin(36), res / "image/icon/icon_small_jindou.png");
  // A mail's icon until its own arrives, named bare by the inbox rows.
  save(envelope(80, 60), res / "image/icon/icon_new_default.png");
  save(word("雀悦麻将", 64, kGold, kBrown), res / "image/loading/loading_queyuemj.png");
  save(rimmedPlate(96, 96, 24, Px{150, 100, 50, 255}, Px{255, 244, 214, 255}), res / "image/public/public_frame_bg3.png");
  save(ring(96, 4, Px{214, 170, 84, 255}), res / "image/public/public_frame_bian1.png");
  save(Image(30, 30, Px{0, 0, 0, 150}), res / "image/public/public_gray_bg.png");
  save(ring(64, 6, Px{255, 220, 120, 255}), res / "image/public/public_load_yuan.png");
  save(ring(64, 6, Px{200, 200, 200, 255}), res / "image/public/public_image_loading.png");
  save(rimmedPlate(96, 96, 16, Px{190, 160, 120, 255}, Px{250, 240, 220, 255}), res / "image/public/new_frame_bg2.png");
  save(radialGlow(300, 90, Px{255, 240, 170, 200}), res / "image/subpage/subpage_fonts_grow.png");
  save(bar(320, 70, Px{130, 30, 20, 255}, Px{220, 70, 50, 255}), res / "image/subpage/subpage_piaodai.png");
  save(word("帮助", 44, kCream, Px{130, 30, 20, 255}), res / "image/subpage/subpage_fonts_help.png");
  save(word("信息", 44, kCream, Px{130, 30, 20, 255}), res / "image/subpage/subpage_fonts_xinxi.png");
  save(radialGlow(200, 120, Px{255, 240, 170, 180}), res / "image/table/table_middle_grow_shang.png");
  // A bar just outside each edge of the design box: as long as the box is wide, 124 deep.
  save(felt(1138, 124, Px{50, 120, 90, 255}, Px{20, 60, 46, 255}), res / "image/scene_bg/scene_bg_tablebx.jpg");
  save(rimmedPlate(120, 120, 24, Px{150, 100, 50, 255}, Px{255, 244, 214, 255}), res / "image/alert/alert_frame_14.png");
  // The close button that the dialogs show as a file.
  Image close(64, 64, kClear);
  fillEllipse(close, 32, 32, 31, 31, kDarkRed);
  fillEllipse(close, 32, 32, 27, 27, kRed);
  for (int y = 0; y < 64; ++y)
    for (int x = 0; x < 64; ++x) {
      const double dx = x + 0.5 - 32, dy = y + 0.5 - 32;
      if (std::hypot(dx, dy) <= 17 && (std::abs(dx - dy) < 4.5 || std::abs(dx + dy) < 4.5)) close.setPixel(x, y, kCream);
    }
  save(close, res / "image/btn/btn_close.png");
  // The home buttons' glows and the private-room button's fire.
  save(ring(120, 10, Px{255, 240, 170, 230}), res / "image/home/home_btn_yuan.png");
  save(radialGlow(140, 140, Px{255, 150, 60, 220}), res / "image/home/home_btn_siren_fire.png");
  save(radialGlow(240, 120, Px{255, 240, 170, 200}), res / "image/home/home_btn_grow_1.png");
  save(radialGlow(240, 120, Px{255, 250, 220, 230}), res / "image/home/home_btn_grow_2.png");
  save(radialGlow(240, 120, Px{140, 200, 255, 200}), res / "image/home/home_btn_siren_grow_1.png");
  save(radialGlow(240, 120, Px{200, 230, 255, 230}), res / "image/home/home_btn_siren_grow_2.png");
  // The sign-in and launcher screens' logo and hand.
  for (const char* folder : {"image/login", "launch"}) {
    save(word("雀悦麻将", 72, kGold, kBrown), res / folder / "loading_logo.png");
    save(artsheet::pointingHand(false), res / folder / "loading_hand.png");
  }
  save(wordPlate(480, 240, "雀悦麻将", kDarkGold, Px{200, 40, 30, 255}, kGold), res / "launch/splash_logo.png");
  save(goldCoin(96), res / "launch/award_01.png");
  save(wordPlate(96, 96, "?", Px{120, 100, 80, 255}, Px{230, 220, 200, 255}, kBrown), res / "image/icon/icon_item_default.png");
  // The newcomer gift's day words and the offers' backgrounds.
  for (int day = 2; day <= 8; ++day) {
    save(word("第" + std::to_string(day) + "天", 40, kGold, kDarkRed), res / ("image/package/seven_day_fonts_" + std::to_string(day) + "d.png"));
  }
  save(word("注册有礼", 40, kGold, kDarkRed), res / "image/package/seven_day_fonts_zcyl.png");
  save(felt(700, 440, Px{200, 60, 50, 255}, Px{120, 20, 20, 255}), res / "image/package/package_czdhk_xzzx_bg.jpg");
  save(rimmedPlate(600, 400, 40, Px{150, 90, 20, 255}, Px{250, 210, 120, 255}), res / "image/package/package_jbp_bg.png");
  save(diamond(96), res / "launch/award_02.png");
}

void particles(const path& res) {
  const path folder = res / "particle";
  artsheet::fs::create_directories(folder);
  const struct {
    const char* name;
    Px colour;
    int count;
    double life, speed, spread, size;
  } kinds[] = {
      {"home_btn_activity", {255, 230, 140, 255}, 24, 0.8, 30, 180, 14},
      {"home_btn_erren_yellow", {255, 220, 90, 255}, 30, 1.0, 24, 180, 16},
      {"home_btn_fkxz_purple", {200, 130, 255, 255}, 30, 1.0, 24, 180, 16},
      {"home_btn_flashstar", {255, 255, 230, 255}, 16, 0.6, 10, 180, 12},
      {"home_btn_rankmatch", {255, 200, 110, 255}, 30, 1.0, 24, 180, 16},
      {"home_btn_siren_bule", {120, 190, 255, 255}, 30, 1.0, 24, 180, 16},
      {"home_btn_xlch_fire", {255, 120, 60, 255}, 40, 0.9, 40, 30, 20},
      {"DOUzi08", {236, 176, 90, 255}, 30, 1.2, 60, 60, 14},
      {"HfuLizi", {255, 210, 90, 255}, 40, 1.0, 50, 180, 14},
      {"XZDDhuohua", {255, 140, 60, 255}, 50, 0.8, 80, 40, 16},
      {"guanzi", {255, 240, 170, 255}, 30, 1.0, 40, 180, 14},
      {"levelup", {255, 230, 120, 255}, 50, 1.0, 90, 180, 16},
      {"mang", {255, 250, 220, 255}, 20, 0.6, 20, 180, 24},
      {"spark", {255, 240, 160, 255}, 40, 0.5, 120, 180, 10},
      {"xiayu", {170, 210, 255, 255}, 60, 1.2, 160, 8, 10},
      {"zhongxin", {255, 220, 120, 255}, 30, 0.8, 40, 180, 18},
  };
  for (const auto& k : kinds) {
    const std::string texture = std::string(k.name) + ".png";
    radialGlow(32, 32, k.colour).savePng((folder / texture).string());
    writeParticle(folder / (std::string(k.name) + ".plist"), texture, k.count, k.life, k.speed, k.spread, k.size, k.colour);
  }
}

}  // namespace

std::vector<std::pair<std::string, Image>> artsheet::extraFramesFor(const std::string& atlasFile) {
  const auto found = extras().find(atlasFile);
  return found == extras().end() ? Frames{} : found->second();
}

void sheets::writeSharedExtrasSheet(const std::filesystem::path& sourceDir) {
  const path res = sourceDir / "res";
  launcherAtlas(res);
  animationAtlases(res);
  namedAtlases(res);
  pictures(res);
  particles(res);
  std::puts("shared extras written");
}
