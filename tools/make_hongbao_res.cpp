// Writes the red-envelope dialog's atlases (run by hand): res/texture/package_hb.plist (the balance
// strip and its hint plate, the lucky panel's background, the envelopes, their glow, the double-day
// badge and the expired flag, the rebate card, its red-envelope mark and the bought stamp),
// res/texture/fonts_phb_num.plist (the day words 第, 1-7 and 天), the rebate panel's frame, and the
// rebate packs' icons and info pictures (what the icon server serves, and the cells' defaults).
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "ArtSheet.h"
#include "ArtSheets.h"

namespace {

using artsheet::Image;
using artsheet::Px;
using Frames = std::vector<std::pair<std::string, Image>>;

const Px kClear{0, 0, 0, 0};
const Px kGold{255, 214, 96, 255};
const Px kDarkRed{120, 20, 16, 255};
const Px kRed{214, 44, 34, 255};
const Px kWhite{255, 255, 255, 255};
const Px kBrown{96, 40, 10, 255};

// The dark red strip under the panels that carries the balance.
Image strip() {
  Image img = artsheet::rimmedPlate(678, 120, 14, kDarkRed, Px{170, 34, 28, 255});
  artsheet::fillRound(img, 10, 8, 658, 30, 10, Px{196, 52, 40, 255});
  return img;
}

Image hintPlate() { return artsheet::rimmedPlate(240, 36, 16, Px{90, 14, 10, 200}, Px{120, 22, 16, 200}); }

// The lucky panel's warm background with a faint pattern of coins.
Image panelBackground() {
  Image img(686, 372, Px{252, 226, 170, 255});
  for (int y = 0; y < 372; ++y)
    for (int x = 0; x < 686; ++x) {
      if (((x / 40) + (y / 40)) % 2 == 0) img.setPixel(x, y, Px{248, 218, 158, 255});
    }
  artsheet::fillRound(img, 0, 0, 686, 40, 0, Px{232, 180, 110, 255});
  return img;
}

// Clears what lies outside the picture's rounded outline.
void clipToRound(Image& img, int r) {
  Image mask(img.width(), img.height(), kClear);
  artsheet::fillRound(mask, 0, 0, img.width(), img.height(), r, kWhite);
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      if (mask.pixel(x, y).a == 0) img.setPixel(x, y, kClear);
    }
}

// An envelope: body, flap, and the round seal in the middle.
Image envelope(Px body, Px flap) {
  Image img(150, 170, kClear);
  artsheet::fillRound(img, 0, 0, 150, 170, 14, artsheet::mix(body, kBrown, 0.35));
  artsheet::fillRound(img, 3, 3, 144, 164, 12, body);
  artsheet::fillEllipse(img, 75, 20, 92, 62, flap);
  clipToRound(img, 14);
  artsheet::fillEllipse(img, 75, 82, 22, 22, artsheet::mix(kGold, kBrown, 0.25));
  artsheet::fillEllipse(img, 75, 82, 19, 19, kGold);
  artsheet::drawText(img, "福", 22, kRed, 75, 82);
  return img;
}

Image badge() {
  Image img(54, 54, kClear);
  artsheet::fillEllipse(img, 27, 27, 26, 26, kBrown);
  artsheet::fillEllipse(img, 27, 27, 23, 23, Px{255, 90, 40, 255});
  artsheet::drawText(img, "双倍", 16, kWhite, 27, 27);
  return img;
}

// A round grey stamp with its word: the flag laid over a past envelope.
Image stamp(const char* word, Px ink) {
  Image img(120, 120, kClear);
  artsheet::fillEllipse(img, 60, 60, 56, 56, ink);
  artsheet::fillEllipse(img, 60, 60, 50, 50, Px{255, 255, 255, 60});
  artsheet::fillEllipse(img, 60, 60, 46, 46, ink);
  artsheet::drawText(img, word, 26, kWhite, 60, 60);
  return img;
}

// The rebate card: a cream card with a red top where the title sits.
Image rebateCard() {
  Image img = artsheet::rimmedPlate(234, 324, 18, Px{186, 120, 50, 255}, Px{255, 246, 222, 255});
  artsheet::fillRound(img, 3, 3, 228, 56, 15, Px{222, 70, 48, 255});
  return img;
}

Image smallEnvelope() {
  Image img(34, 40, kClear);
  artsheet::fillRound(img, 0, 0, 34, 40, 5, kRed);
  artsheet::fillEllipse(img, 17, 6, 20, 12, Px{236, 72, 56, 255});
  artsheet::fillEllipse(img, 17, 20, 6, 6, kGold);
  return img;
}

Image panelFrame() { return artsheet::rimmedPlate(80, 80, 22, Px{150, 96, 36, 255}, Px{226, 190, 128, 255}); }

// A pile of gold coins of the given height: the rebate pack's icon.
Image goldIcon(int coins) {
  Image img = artsheet::radialGlow(130, 130, Px{255, 236, 150, 170});
  for (int i = 0; i < coins; ++i) {
    const int y = 100 - i * 10;
    artsheet::fillEllipse(img, 65, y, 36, 12, kBrown);
    artsheet::fillEllipse(img, 65, y - 2, 34, 10, kGold);
  }
  artsheet::fillEllipse(img, 65, 100 - coins * 10 + 4, 20, 6, Px{255, 240, 170, 255});
  return img;
}

// The red envelope a pack gives back, with the amount on it.
Image rebateInfo(const char* amount) {
  Image img(160, 100, kClear);
  artsheet::fillRound(img, 20, 4, 120, 92, 12, artsheet::mix(kRed, kBrown, 0.3));
  artsheet::fillRound(img, 23, 7, 114, 86, 10, kRed);
  artsheet::fillEllipse(img, 80, 10, 70, 30, Px{236, 72, 56, 255});
  artsheet::drawText(img, amount, 26, kGold, 80, 62);
  return img;
}

void savePicture(const artsheet::fs::path& file, const Image& img) {
  artsheet::fs::create_directories(file.parent_path());
  img.savePng(file.string());
}

// The turning halo behind the opening envelope: soft rays round a glow.
Image halo() {
  Image img = artsheet::radialGlow(420, 420, Px{255, 230, 120, 200});
  for (int y = 0; y < 420; ++y)
    for (int x = 0; x < 420; ++x) {
      const double dx = x + 0.5 - 210, dy = y + 0.5 - 210, d = std::hypot(dx, dy);
      if (d > 205 || d < 40) continue;
      const double a = std::atan2(dy, dx) * 12 / 3.14159265;
      if (std::fmod(a + 48, 2.0) > 0.7) continue;
      Px p{255, 244, 170, static_cast<unsigned char>(150 * (1 - d / 205))};
      img.setPixel(x, y, p);
    }
  return img;
}

// The big envelope of the opening: closed with its seal, or opened with the paper that shows the amount.
Image bigEnvelope(bool opened) {
  Image img(300, 400, kClear);
  artsheet::fillRound(img, 0, 0, 300, 400, 26, artsheet::mix(kRed, kBrown, 0.35));
  artsheet::fillRound(img, 5, 5, 290, 390, 22, kRed);
  if (!opened) {
    artsheet::fillEllipse(img, 150, 60, 190, 150, Px{236, 72, 56, 255});
    clipToRound(img, 26);
    artsheet::fillEllipse(img, 150, 205, 52, 52, artsheet::mix(kGold, kBrown, 0.3));
    artsheet::fillEllipse(img, 150, 205, 46, 46, kGold);
    artsheet::drawText(img, "開", 48, kRed, 150, 205);
    return img;
  }
  artsheet::fillRound(img, 30, 60, 240, 200, 14, Px{255, 248, 228, 255});
  artsheet::fillEllipse(img, 150, 300, 190, 90, Px{236, 72, 56, 255});
  clipToRound(img, 26);
  artsheet::drawText(img, "恭喜发财", 26, kGold, 150, 330);
  return img;
}

// The sweep light's mask (the closed envelope's shape) and its slanted streak.
Image sweepMask() {
  Image img(300, 400, kClear);
  artsheet::fillRound(img, 0, 0, 300, 400, 26, kWhite);
  return img;
}

Image sweepLight() {
  Image img(90, 480, kClear);
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 90; ++x) {
      const double t = 1 - std::abs(x + 0.5 - 45) / 45;
      img.setPixel(x, y, Px{255, 255, 230, static_cast<unsigned char>(170 * t * t)});
    }
  return img;
}

// The vortex where the envelope lands on the lobby button.
Image vortex() {
  Image img(160, 160, kClear);
  for (int y = 0; y < 160; ++y)
    for (int x = 0; x < 160; ++x) {
      const double dx = x + 0.5 - 80, dy = y + 0.5 - 80, d = std::hypot(dx, dy);
      if (d > 78) continue;
      const double swirl = std::fmod(std::atan2(dy, dx) * 3 / 3.14159265 + d / 20 + 12, 2.0);
      const double fade = 1 - d / 78;
      if (swirl < 0.9) img.setPixel(x, y, Px{255, 220, 90, static_cast<unsigned char>(230 * fade)});
    }
  return img;
}

// The small round question mark beside the ticker's title.
Image questionMark() {
  Image img(40, 40, kClear);
  artsheet::fillEllipse(img, 20, 20, 19, 19, Px{150, 80, 20, 255});
  artsheet::fillEllipse(img, 20, 20, 16, 16, Px{255, 190, 60, 255});
  artsheet::drawText(img, "?", 24, kWhite, 20, 20);
  return img;
}

Image pageDot(bool lit) {
  Image img(32, 32, kClear);
  artsheet::fillEllipse(img, 16, 16, 10, 10, lit ? Px{255, 200, 60, 255} : Px{120, 100, 80, 200});
  if (lit) artsheet::fillEllipse(img, 13, 13, 3, 3, Px{255, 250, 220, 255});
  return img;
}

// One page of the withdrawal guide: a phone screen with the step's words, numbered.
Image guidePage(int page, const char* words) {
  Image img(761, 404, Px{250, 238, 214, 255});
  artsheet::fillRound(img, 20, 20, 721, 364, 18, Px{232, 210, 170, 255});
  artsheet::fillRound(img, 40, 60, 280, 300, 20, Px{60, 60, 70, 255});
  artsheet::fillRound(img, 52, 76, 256, 268, 10, Px{236, 246, 236, 255});
  artsheet::fillRound(img, 52, 76, 256, 40, 10, Px{60, 180, 80, 255});
  artsheet::drawText(img, "微信", 22, kWhite, 180, 96);
  artsheet::fillEllipse(img, 360, 60, 26, 26, kRed);
  artsheet::drawText(img, std::to_string(page), 30, kWhite, 360, 60);
  artsheet::drawText(img, words, 26, kBrown, 540, 200);
  return img;
}

Image swipeArrow() {
  Image img(60, 80, kClear);
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 60; ++x) {
      if (std::abs(y - 40) * 60 / 40 <= 60 - x - 0 && x < 46) img.setPixel(x, y, Px{255, 200, 60, 220});
    }
  return img;
}

// The recycle pack's price tag, its title word picture and the ornament under the title.
Image priceTag() {
  Image img = artsheet::rimmedPlate(190, 56, 24, Px{120, 20, 16, 255}, Px{220, 50, 36, 255});
  artsheet::drawText(img, "原价", 20, kGold, 34, 28);
  return img;
}

Image recycleTitle() { return artsheet::outlinedWord("缤纷大礼包", 44, kGold, 3, Px{150, 30, 20, 255}); }

Image titleOrnament() {
  Image img(300, 40, kClear);
  for (int i = 0; i < 5; ++i) artsheet::fillEllipse(img, 30 + i * 60, 20, 10, 10, i % 2 ? kGold : Px{255, 120, 80, 255});
  artsheet::fillRound(img, 20, 17, 260, 6, 3, kGold);
  return img;
}

Frames envelopeFrames() {
  return {{"package_phb_csbg.png", strip()},
          {"package_phb_csbg2.png", hintPlate()},
          {"package_phb_bg.jpg", panelBackground()},
          {"package_phb_red.png", envelope(kRed, Px{236, 72, 56, 255})},
          {"package_phb_yellow.png", envelope(Px{240, 170, 30, 255}, Px{255, 206, 70, 255})},
          {"package_phb_grow.png", artsheet::radialGlow(184, 196, Px{255, 236, 120, 255}, false)},
          {"package_phb_jb_sb.png", badge()},
          {"btn_ygq_01.png", stamp("已过期", Px{120, 120, 120, 230})},
          {"package_flhb.png", rebateCard()},
          {"package_flhb_icon_s.png", smallEnvelope()},
          {"package_phb_ygm.png", stamp("已购买", Px{200, 40, 30, 230})},
          {"anims_qhb_quan.png", halo()},
          {"anims_qhb_close.png", bigEnvelope(false)},
          {"anims_qhb_open.png", bigEnvelope(true)},
          {"anims_qhb_jbmask.png", sweepMask()},
          {"anims_qhb_jinbsg.png", sweepLight()},
          {"anims_qhb_xuanwo.png", vortex()},
          {"btn_wh.png", questionMark()},
          {"public_more_normal.png", pageDot(false)},
          {"public_more_on.png", pageDot(true)},
          {"package_public_yj.png", priceTag()},
          {"package_public_bfdlb.png", recycleTitle()},
          {"package_public_bfdlb2.png", titleOrnament()}};
}

Frames dayWordFrames() {
  Frames frames;
  frames.emplace_back("fonts_phb_num_di.png", artsheet::outlinedWord("第", 26, kGold, 2, kBrown));
  for (int day = 1; day <= 7; ++day) {
    frames.emplace_back("fonts_phb_num_" + std::to_string(day) + ".png",
                        artsheet::outlinedWord(std::to_string(day), 30, kGold, 2, kBrown));
  }
  frames.emplace_back("fonts_phb_num_tian.png", artsheet::outlinedWord("天", 26, kGold, 2, kBrown));
  return frames;
}

}  // namespace

void sheets::writeHongbaoSheet(const std::filesystem::path& sourceDir) {
  const artsheet::fs::path root(sourceDir);
  artsheet::writeAtlas(root / "res/texture/package_hb.plist", envelopeFrames());
  artsheet::writeAtlas(root / "res/texture/fonts_phb_num.plist", dayWordFrames());
  savePicture(root / "res/image/alert/alert_frame_24.png", panelFrame());
  const artsheet::fs::path icons = root / "res/image/icon";
  savePicture(icons / "icon_shop_gold_04_19.png", goldIcon(3));
  savePicture(icons / "icon_shop_gold_06_19.png", goldIcon(5));
  savePicture(icons / "icon_shop_gold_07_19.png", goldIcon(7));
  savePicture(icons / "package_flhb_12y.png", rebateInfo("1元"));
  savePicture(icons / "package_flhb_68y.png", rebateInfo("8元"));
  savePicture(icons / "package_flhb_128y.png", rebateInfo("16元"));
  const char* steps[] = {"打开微信",           "搜索公众号：雀悦麻将", "点击关注公众号", "进入公众号对话",
                         "发送红包码",         "等待审核",           "红包到账",       "在公众号查看记录"};
  for (int page = 1; page <= 8; ++page) {
    const std::string name = "scene_bg_gzwx_0" + std::to_string(page) + ".jpg";
    const artsheet::fs::path file = root / "res/image/scene_bg" / name;
    artsheet::fs::create_directories(file.parent_path());
    guidePage(page, steps[page - 1]).saveJpeg(file.string());
  }
  savePicture(root / "res/image/guide/guide_zy_hdjt.png", swipeArrow());
  savePicture(root / "res/image/guide/guide_zy_h2_03.png", artsheet::pointingHand(false));
}
