#include "support/hall/HallPictures.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

#include "ArtSheet.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"
#include "platform/render/PlistReader.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/AchievementConfigs.h"
#include "services/configs/fromExcel/ActivityClientConfigs.h"
#include "services/configs/fromExcel/GoodsClientConfig.h"
#include "services/configs/fromExcel/HongBaoConfigs.h"
#include "services/configs/fromExcel/ItemTableConfig.h"
#include "services/configs/fromExcel/PackageOfferTables.h"
#include "services/configs/fromExcel/PackageTables.h"
#include "services/configs/fromExcel/PayTypeConfig.h"
#include "services/configs/fromExcel/SignClientConfigs.h"
#include "services/configs/fromExcel/StoreTables.h"
#include "services/configs/fromExcel/TaskConfig.h"
#include "services/configs/fromExcel/TitleConfig.h"

namespace {

using artsheet::Image;
using artsheet::Px;
using Kind = HallPictures::Kind;
namespace fs = std::filesystem;

// The tables, besides the items, goods, adverts, sign-in days and cloths, whose pictures the client
// shows by address: the columns naming them with the size each is shown at, the column of the word
// written on them, and their kind.
struct PictureColumn {
  const char* name;
  int width = 130;
  int height = 130;
};
struct PictureTable {
  mj::DataTableHolder& (*table)();
  std::vector<PictureColumn> columns;
  const char* label;
  Kind kind = Kind::kItem;
};
const PictureTable kOtherTables[] = {
    {mj::TaskConfig, {{"icon"}}, "taskContent", Kind::kBadge},
    {mj::TitleConfig, {{"icon"}}, "name", Kind::kBadge},
    {mj::AchievementConfig, {{"icon"}}, "name", Kind::kBadge},
    {mj::PayTypeConfig, {{"icon"}, {"smallIcon", 40, 40}}, "name"},
    {mj::FanLiHongBaoGoodsConfig, {{"iconUrl"}, {"infoImgUrl", 300, 120}}, "title"},
    {mj::PackageConfig, {{"icon"}, {"nameImg", 300, 80}, {"infoImg", 300, 120}}, "name"},
    {mj::SpecialOfferGiftConfig, {{"icon"}, {"nameImg", 300, 80}, {"infoImg", 300, 120}}, "name"},
    {mj::PrivatePackageAlertConfig, {{"contentImg"}}, "name"},
    {mj::SpecialPackageConfig, {{"descImage", 600, 300}}, "name"},
    {mj::SpecialPackageTwoConfig, {{"descImage", 600, 300}}, "name"},
    {mj::FiveDaysPackageAlertConfig, {{"contentImg", 760, 480}}, "name"},
    {mj::PackageHuiGuiSignConfig, {{"image", 560, 150}}, "name"},
};

// The names the client's addresses give where a row names no picture: the catalogue's default
// icon, the advert's loading picture, the achievements' and the messages' default icons.
const char* const kFallbacks[] = {"icon_item_default.png", "icon_d_load.png", "icon_cj_default.png", "icon_new_default.png"};

const Px kGold{255, 214, 96, 255};
const Px kBrown{96, 40, 10, 255};
const Px kBlue{80, 180, 250, 255};
const Px kRed{224, 52, 44, 255};
const Px kCream{255, 246, 226, 255};

std::string text(const pf::Table& row, const char* column) { return pf::TableReader::fieldOr(row, column, std::string()); }

// A stable hash of the name (FNV-1a), so that each picture keeps its colour from run to run.
std::uint32_t hashOf(const std::string& s) {
  std::uint32_t h = 2166136261u;
  for (unsigned char c : s) h = (h ^ c) * 16777619u;
  return h;
}

bool isJpeg(const std::string& file) { return file.ends_with(".jpg") || file.ends_with(".jpeg"); }

// A picture of an item, square, its side by the naming of the file: small and middle icons are
// drawn small.
HallPictures::Entry itemPicture(const std::string& file, const std::string& label, int itemId) {
  const int side = file.starts_with("icon_small_") ? 40 : file.starts_with("icon_middle_") ? 60 : 130;
  return {label, itemId, Kind::kItem, side, side};
}

// The felt colour a cloth's file name says ("table_bg_blue_v4.jpg"); one of its own from the name
// for a word not known.
Px clothColour(const std::string& file) {
  static const std::pair<const char*, Px> kWords[] = {
      {"_blue_", {30, 80, 150, 255}},    {"_orange_", {190, 110, 30, 255}}, {"_pink_", {200, 100, 140, 255}},
      {"_purple_", {100, 60, 150, 255}}, {"_red_", {150, 40, 40, 255}},     {"_sweet_", {210, 150, 170, 255}},
      {"_xinn_", {170, 60, 80, 255}},    {"_taikong_", {20, 30, 70, 255}}};
  for (const auto& [word, colour] : kWords) {
    if (file.find(word) != std::string::npos) return colour;
  }
  const std::uint32_t h = hashOf(file);
  return Px{static_cast<unsigned char>(40 + h % 150), static_cast<unsigned char>(40 + (h >> 8) % 150),
            static_cast<unsigned char>(40 + (h >> 16) % 150), 255};
}

// Felt of the colour, lighter in the middle and darker at the edges.
Image cloth(const std::string& file, int w, int h) {
  const Px base = clothColour(file);
  Image img(w, h);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const double dx = (x - w / 2.0) / (w / 2.0), dy = (y - h / 2.0) / (h / 2.0);
      const double light = 1.15 - 0.45 * std::min(1.0, dx * dx * 0.8 + dy * dy);
      const auto c = [light](int v) { return static_cast<unsigned char>(std::clamp(v * light, 0.0, 255.0)); };
      img.setPixel(x, y, Px{c(base.r), c(base.g), c(base.b), 255});
    }
  return img;
}

// A stack of coins whose lowest coin lies round `bottom` (0 to 1 of the height, from the top).
void coins(Image& img, int count, double scale, double bottom) {
  const double cx = img.width() / 2.0;
  for (int i = 0; i < count; ++i) {
    const double y = img.height() * bottom - i * 9 * scale;
    artsheet::fillEllipse(img, cx, y, 34 * scale, 12 * scale, kBrown);
    artsheet::fillEllipse(img, cx, y - 2 * scale, 32 * scale, 10 * scale, kGold);
  }
}

void gem(Image& img, double scale) {
  const int cx = img.width() / 2, cy = static_cast<int>(img.height() * 0.45), r = static_cast<int>(30 * scale);
  for (int y = -r; y <= r; ++y) {
    const int half = r - std::abs(y);
    img.fillRect(cx - half, cy + y, 2 * half + 1, 1, y < 0 ? Px{170, 230, 255, 255} : kBlue);
  }
}

void envelope(Image& img, double scale) {
  const int w = static_cast<int>(60 * scale), h = static_cast<int>(74 * scale);
  const int x = (img.width() - w) / 2, y = static_cast<int>(img.height() * 0.1);
  artsheet::fillRound(img, x, y, w, h, std::max(2, w / 8), kRed);
  artsheet::fillEllipse(img, img.width() / 2.0, y + h * 0.45, w * 0.18, w * 0.18, kGold);
}

// A five-pointed star of outer radius r round (cx, cy), point up.
void star(Image& img, double cx, double cy, double r, Px colour) {
  constexpr double kPi = 3.14159265358979323846;
  std::vector<std::pair<double, double>> corners;
  for (int i = 0; i < 10; ++i) {
    const double angle = -kPi / 2 + i * kPi / 5, radius = i % 2 == 0 ? r : r * 0.45;
    corners.emplace_back(cx + radius * std::cos(angle), cy + radius * std::sin(angle));
  }
  for (int y = static_cast<int>(cy - r); y <= static_cast<int>(cy + r); ++y)
    for (int x = static_cast<int>(cx - r); x <= static_cast<int>(cx + r); ++x) {
      bool inside = false;  // even-odd rule over the polygon's edges
      for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        const auto [xi, yi] = corners[i];
        const auto [xj, yj] = corners[j];
        if ((yi > y + 0.5) != (yj > y + 0.5) && x + 0.5 < (xj - xi) * (y + 0.5 - yi) / (yj - yi) + xi) inside = !inside;
      }
      if (inside) img.setPixel(x, y, colour);
    }
}

// A medal: a gold-rimmed disc of the name's colour with a light star on it.
void badge(Image& img, std::uint32_t hash, double scale) {
  const Px face{static_cast<unsigned char>(110 + hash % 120), static_cast<unsigned char>(70 + (hash >> 8) % 120),
                static_cast<unsigned char>(60 + (hash >> 16) % 120), 255};
  const double cx = img.width() / 2.0, cy = img.height() * 0.4, r = 36 * scale;
  artsheet::fillEllipse(img, cx, cy, r + 4 * scale, r + 4 * scale, kGold);
  artsheet::fillEllipse(img, cx, cy, r, r, face);
  star(img, cx, cy + r * 0.05, r * 0.75, artsheet::mix(face, kCream, 0.7));
}

// The label at the size asked, smaller where it would not fit the room given.
void fittedText(Image& img, const std::string& label, int size, Px colour, int cx, int cy, int room) {
  pf::TextStyle style;
  style.fontSize = size;
  for (int width = pf::TextLayout::render(label, style).width; width > room && style.fontSize > 8;
       width = pf::TextLayout::render(label, style).width) {
    style.fontSize = std::max(8, style.fontSize * room / width);
  }
  artsheet::drawText(img, label, style.fontSize, colour, cx, cy);
}

// A gift box: in the lower part of a square item picture, whose top carries its name; higher on a
// picture without a name.
void box(Image& img, std::uint32_t hash, double scale, bool named) {
  const Px body{static_cast<unsigned char>(90 + hash % 140), static_cast<unsigned char>(90 + (hash >> 8) % 140),
                static_cast<unsigned char>(90 + (hash >> 16) % 140), 255};
  const int w = static_cast<int>(66 * scale), h = static_cast<int>(56 * scale);
  const int x = (img.width() - w) / 2, y = static_cast<int>(img.height() * (named ? 0.34 : 0.16));
  artsheet::fillRound(img, x, y, w, h, std::max(2, w / 10), artsheet::mix(body, kBrown, 0.4));
  artsheet::fillRound(img, x + 3, y + 3, w - 6, h - 6, std::max(1, w / 12), body);
  img.fillRect(img.width() / 2 - w / 12, y, w / 6, h, kGold);  // the ribbon
}

// The picture of one name: a cream plate (opaque for JPEG files), the emblem of its item's kind and
// its label: along the top of an item's square, whose lower right corner the item views give to the
// count, along the bottom of a badge or an advert.
Image draw(const std::string& file, const HallPictures::Entry& entry) {
  const int w = entry.width, h = entry.height;
  if (entry.kind == Kind::kCloth) return cloth(file, w, h);
  const int side = std::min(w, h);
  const double scale = side / 130.0;
  const std::uint32_t hash = hashOf(file);
  // Gold, diamonds and red envelopes need no word; the name of any other item tells it apart.
  const bool currency = entry.itemId == mj::ItemId::kGold || entry.itemId == mj::ItemId::kDiamond || entry.itemId == mj::ItemId::kHongBao;
  const bool wide = w > h;  // an advert names its goods whatever they are
  const bool named = side >= 60 && !entry.label.empty() && (!currency || wide);
  const bool square = entry.kind == Kind::kItem && !wide;
  // An item's square has tight corners, so that its rim stays under the corners of the item frame.
  const int corner = square ? side / 13 : side / 6;
  Image img = isJpeg(file) ? Image(w, h, kCream) : artsheet::rimmedPlate(w, h, corner, kBrown, kCream);
  // On a wide picture the name runs along the bottom: the stack stands clear above it.
  if (entry.itemId == mj::ItemId::kGold) coins(img, 3 + static_cast<int>(hash % 4), scale, named && wide ? 0.6 : 0.74);
  else if (entry.itemId == mj::ItemId::kDiamond) gem(img, scale);
  else if (entry.itemId == mj::ItemId::kHongBao) envelope(img, scale);
  else if (entry.kind == Kind::kBadge) badge(img, hash, scale);
  else box(img, hash, scale, named && square);
  // An item's square is shown inside a quality frame that covers its edges: its name keeps clear of it.
  if (named) fittedText(img, entry.label, side / 7, kBrown, w / 2, square ? h / 6 : h * 7 / 8, square ? w * 9 / 11 : w - 10);
  return img;
}

// The bytes of the packaged picture of that name, or nothing.
std::string packaged(const std::string& file) {
  const auto& files = pf::FileUtils::getInstance();
  for (const char* folder : {"image/icon/", "image/bag/", "image/table/", "image/title/", "image/pay/", "image/offer/"}) {
    if (!files.isFileExist(folder + file)) continue;
    if (auto bytes = files.readFile(folder + file)) return *bytes;
  }
  return {};
}

// Where a frame of the package's atlases lies: its sheet and its rectangle there.
struct FramePlace {
  std::string sheet;
  int x = 0, y = 0, w = 0, h = 0;
};

// The frames of the atlases under texture/ on the search paths, by name. A rotated frame is left
// out: the sheets the resource generator makes have none.
std::map<std::string, FramePlace> packagedFrames() {
  std::map<std::string, FramePlace> frames;
  auto& files = pf::FileUtils::getInstance();
  for (const std::string& root : files.getSearchPaths()) {
    if (!files.isDirectoryExist(root + "texture/")) continue;
    for (const std::string& path : files.listFiles(root + "texture/")) {
      if (!path.ends_with(".plist")) continue;
      const auto plist = pf::PlistReader::parse(files.getStringFromFile(path));
      if (!plist || !plist.value().contains("frames") || !plist.value()["frames"].is_object()) continue;
      const std::string sheet = fs::path(path).parent_path() / plist.value()["metadata"].value("textureFileName", std::string());
      for (const auto& [name, frame] : plist.value()["frames"].items()) {
        FramePlace place{sheet};
        const std::string rect = frame.value("frame", std::string());
        const bool read = std::sscanf(rect.c_str(), "{{%d,%d},{%d,%d}}", &place.x, &place.y, &place.w, &place.h) == 4;
        if (read && !frame.value("rotated", false)) frames.try_emplace(name, place);
      }
    }
  }
  return frames;
}

// The frame cut out of its sheet; nothing when the sheet cannot be read.
std::optional<Image> cutFrame(const FramePlace& place) {
  const auto sheet = Image::decode(pf::FileUtils::getInstance().getDataFromFile(place.sheet));
  if (!sheet || place.w <= 0 || place.h <= 0) return std::nullopt;
  Image frame(place.w, place.h);
  frame.blendFrom(*sheet, -place.x, -place.y);
  return frame;
}

}  // namespace

HallPictures::HallPictures(const std::map<std::string, std::string>& extra) {
  nameItems();
  nameGoods();
  nameSignDays();
  nameCloths();
  nameOtherTables();
  for (const char* fallback : kFallbacks) name(fallback, itemPicture(fallback, "", 0));
  for (const auto& [file, label] : extra) name(file, itemPicture(file, label, 0));
}

void HallPictures::name(const std::string& file, Entry entry) {
  if (!file.empty() && !file.starts_with("http")) entries_.try_emplace(file, std::move(entry));
}

void HallPictures::nameItems() {
  for (const pf::Table& row : mj::ItemConfig().get().rows()) {
    const int id = pf::TableReader::wholeOr(row, "id", 0);
    for (const char* column : {"icon", "middleIcon", "smallIcon", "signIcon"}) {
      name(text(row, column), itemPicture(text(row, column), text(row, "name"), id));
    }
  }
}

void HallPictures::nameGoods() {
  for (auto* table : {&mj::GoodsClientConfig(), &mj::AdConfig()}) {
    for (const pf::Table& row : table->get().rows()) {
      const int item = pf::TableReader::wholeOr(row, "itemId", 0);
      const pf::Table* kept = mj::ItemConfig().get().find(item);
      const std::string label = kept ? text(*kept, "name") : text(row, "name");
      name(text(row, "icon"), itemPicture(text(row, "icon"), label, item));
      // An advert's picture: as wide as the home advert shows it, with the goods' name.
      name(text(row, "image"), {text(row, "name"), item, Kind::kItem, 704, 336});
    }
  }
}

void HallPictures::nameSignDays() {
  for (auto* table : {&mj::SignNormalClientConfig(), &mj::SignNewbieClientConfig(), &mj::SignRedClientConfig()}) {
    for (const pf::Table& row : table->get().rows()) {
      name(text(row, "icon"), itemPicture(text(row, "icon"), "签到礼包", 0));
    }
  }
}

void HallPictures::nameCloths() {
  for (const pf::Table& row : mj::DeskConfig().get().rows()) {
    name(text(row, "smallImage"), {"", 0, Kind::kCloth, 190, 300});
    name(text(row, "bigImage"), {"", 0, Kind::kCloth, 1138, 640});
  }
}

void HallPictures::nameOtherTables() {
  for (const PictureTable& table : kOtherTables) {
    for (const pf::Table& row : table.table().get().rows()) {
      for (const PictureColumn& column : table.columns) {
        name(text(row, column.name), {text(row, table.label), 0, table.kind, column.width, column.height});
      }
    }
  }
}

std::vector<std::string> HallPictures::write(const fs::path& folder) const {
  std::vector<std::string> failed;
  std::error_code error;
  fs::create_directories(folder, error);
  const std::map<std::string, FramePlace> frames = packagedFrames();
  for (const auto& [file, entry] : entries_) {
    const fs::path path = folder / file;
    if (const std::string bytes = packaged(file); !bytes.empty()) {
      if (!pf::FileUtils::getInstance().writeDataToFile(bytes, path.string())) failed.push_back(file);
      continue;
    }
    const auto frame = frames.find(file);
    const auto cut = frame == frames.end() ? std::nullopt : cutFrame(frame->second);
    if (!(cut ? *cut : draw(file, entry)).saveToFile(path.string())) failed.push_back(file);
  }
  return failed;
}
