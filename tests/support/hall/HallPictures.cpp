#include "support/hall/HallPictures.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "ArtSheet.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"
#include "services/configs/ItemIdConfig.h"
#include "services/configs/fromExcel/GoodsClientConfig.h"
#include "services/configs/fromExcel/ItemTableConfig.h"
#include "services/configs/fromExcel/SignClientConfigs.h"
#include "services/configs/fromExcel/StoreTables.h"

namespace {

using artsheet::Image;
using artsheet::Px;
namespace fs = std::filesystem;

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
  return {label, itemId, false, side, side};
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

void coins(Image& img, int count, double scale) {
  const double cx = img.width() / 2.0;
  for (int i = 0; i < count; ++i) {
    const double y = img.height() * 0.74 - i * 9 * scale;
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

void box(Image& img, std::uint32_t hash, double scale) {
  const Px body{static_cast<unsigned char>(90 + hash % 140), static_cast<unsigned char>(90 + (hash >> 8) % 140),
                static_cast<unsigned char>(90 + (hash >> 16) % 140), 255};
  const int w = static_cast<int>(66 * scale), h = static_cast<int>(56 * scale);
  const int x = (img.width() - w) / 2, y = static_cast<int>(img.height() * 0.16);
  artsheet::fillRound(img, x, y, w, h, std::max(2, w / 10), artsheet::mix(body, kBrown, 0.4));
  artsheet::fillRound(img, x + 3, y + 3, w - 6, h - 6, std::max(1, w / 12), body);
  img.fillRect(img.width() / 2 - w / 12, y, w / 6, h, kGold);  // the ribbon
}

// The picture of one name: a cream plate (opaque for JPEG files), the emblem of its item's kind and
// its label along the bottom.
Image draw(const std::string& file, const HallPictures::Entry& entry) {
  const int w = entry.width, h = entry.height;
  if (entry.cloth) return cloth(file, w, h);
  const int side = std::min(w, h);
  const double scale = side / 130.0;
  const std::uint32_t hash = hashOf(file);
  Image img = isJpeg(file) ? Image(w, h, kCream) : artsheet::rimmedPlate(w, h, side / 6, kBrown, kCream);
  if (entry.itemId == mj::ItemId::kGold) coins(img, 3 + static_cast<int>(hash % 4), scale);
  else if (entry.itemId == mj::ItemId::kDiamond) gem(img, scale);
  else if (entry.itemId == mj::ItemId::kHongBao) envelope(img, scale);
  else box(img, hash, scale);
  // Gold, diamonds and red envelopes need no word; the name of any other item tells it apart.
  const bool currency = entry.itemId == mj::ItemId::kGold || entry.itemId == mj::ItemId::kDiamond || entry.itemId == mj::ItemId::kHongBao;
  const bool wide = w > h;  // an advert names its goods whatever they are
  if (side >= 60 && !entry.label.empty() && (!currency || wide)) artsheet::drawText(img, entry.label, side / 7, kBrown, w / 2, h * 7 / 8);
  return img;
}

// The bytes of the packaged picture of that name, or nothing.
std::string packaged(const std::string& file) {
  const auto& files = pf::FileUtils::getInstance();
  for (const char* folder : {"image/icon/", "image/bag/", "image/table/"}) {
    if (!files.isFileExist(folder + file)) continue;
    if (auto bytes = files.readFile(folder + file)) return *bytes;
  }
  return {};
}

}  // namespace

HallPictures::HallPictures(const std::map<std::string, std::string>& extra) {
  nameItems();
  nameGoods();
  nameSignDays();
  nameCloths();
  // The fallbacks the client's addresses name where a row names no picture: the catalogue's default
  // icon and the advert's loading picture.
  for (const char* fallback : {"icon_item_default.png", "icon_d_load.png"}) name(fallback, itemPicture(fallback, "", 0));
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
      name(text(row, "image"), {text(row, "name"), item, false, 704, 336});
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
    name(text(row, "smallImage"), {"", 0, true, 190, 300});
    name(text(row, "bigImage"), {"", 0, true, 1138, 640});
  }
}

std::vector<std::string> HallPictures::write(const fs::path& folder) const {
  std::vector<std::string> failed;
  std::error_code error;
  fs::create_directories(folder, error);
  for (const auto& [file, entry] : entries_) {
    const fs::path path = folder / file;
    if (const std::string bytes = packaged(file); !bytes.empty()) {
      std::ofstream out(path, std::ios::binary);
      if (!(out << bytes)) failed.push_back(file);
      continue;
    }
    if (!draw(file, entry).saveToFile(path.string())) failed.push_back(file);
  }
  return failed;
}
