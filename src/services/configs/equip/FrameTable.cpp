/*
 * Loads the frame tables of tile animations from resource files, checks them field by field and
 * keeps the good ones in a cache. FrameTable::load picks the file, reads it into a generic table
 * and hands it to parse, which fills a new FrameTable through readTable and readRecord. The checks
 * stop at the first fault and pass its wording up, and parse puts the file name in front. What is
 * read depends on the kind: card tables have falling and end frames and an end point, the others
 * an atlas name and picture names, and hand tables a size as well.
 */
#include "services/configs/equip/FrameTable.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include "platform/base/Json.h"
#include "platform/base/ListNotation.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"

namespace mj {
namespace {

// A check of a table: sound, or the fault in words naming the field.
using Error = pf::Result<bool>;

// The value inside is never looked at; callers test only whether the result is a success, as in
// "if (Error e = ...; !e) return e".
Error sound() { return Error::success(true); }
Error fault(std::string what) { return Error::failure(std::move(what)); }

// The display states a thrown tile may take.
constexpr std::array<int, 28> kStates = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 17, 18, 19, 20,
                                         21, 22, 23, 24, 25, 26, 33, 34, 35, 36, 49, 50, 51, 52};
constexpr std::array<const char*, 4> kDirs = {"BOTTOM", "LEFT", "RIGHT", "TOP"};
// The folder names of the sides. Their order is also the column order of kCounts, so the two must
// be changed together.
constexpr std::array<const char*, 4> kSides = {"bottom", "left", "right", "top"};
constexpr int kCounts[2][4] = {{9, 3, 6, 3}, {8, 8, 10, 8}};  // by mode, then side as above

// A local static is built on first use, so the map exists even if a table is loaded while other
// globals are still being set up.
std::map<std::string, FrameTablePtr>& cache() {
  static std::map<std::string, FrameTablePtr> tables;
  return tables;
}

// Most decimals have no exact binary form, so v * 100 only has to be within a millionth of a whole
// number: 12.34 passes, 12.345 gives 1234.5 and fails. An infinity or NaN fails too, because the
// comparison with NaN is false.
bool twoDecimals(double v) { return std::fabs(std::round(v * 100) - v * 100) < 1e-6; }

// Frame tables word a fault "<record><field>: <what>". These take one field of the record `at`
// into `out` through the reader and say what is wrong with it in those words.
Error number(const pf::Table& t, const std::string& at, const char* key, float& out, bool required = true) {
  // A missing optional field is sound and leaves out as it was; one that is present but malformed
  // is a fault either way.
  if (!t.contains(key)) return required ? fault(at + key + ": missing") : sound();
  const std::optional<double> value = pf::TableReader::fieldAs<double>(t, key);
  if (!value || !twoDecimals(*value)) return fault(at + key + ": not a number of at most two decimals");
  out = static_cast<float>(*value);
  return sound();
}

Error whole(const pf::Table& t, const std::string& at, const char* key, int& out) {
  if (!t.contains(key)) return fault(at + key + ": missing");
  const std::optional<int> value = pf::TableReader::wholeField(t, key);
  if (!value) return fault(at + key + ": not a whole number");
  out = *value;
  return sound();
}

Error text(const pf::Table& t, const std::string& at, const char* key, std::string& out) {
  if (!t.contains(key)) return fault(at + key + ": missing");
  std::optional<std::string> value = pf::TableReader::fieldAs<std::string>(t, key);
  if (!value || value->empty()) return fault(at + key + ": not a text");
  out = std::move(*value);
  return sound();
}

std::string twoDigits(int i) {
  // 7 gives "_07.png" and 12 gives "_12.png". The size test matters from 100 on, where the
  // unsigned 2 - 3 would wrap to a huge count of zeros.
  const std::string digits = std::to_string(i);
  return "_" + std::string(digits.size() < 2 ? 2 - digits.size() : 0, '0') + digits + ".png";
}

Error readRecord(const pf::Table& t, FrameTable::Kind kind, int index, FrameRecord& r) {
  // The index counts from 1, in the fault texts as in the picture names.
  const std::string at = "frames[" + std::to_string(index) + "].";
  if (!t.is_object()) return fault("frames[" + std::to_string(index) + "]: not a record");
  if (Error e = number(t, at, "posX", r.posX); !e) return e;
  if (Error e = number(t, at, "posY", r.posY); !e) return e;
  if (Error e = number(t, at, "rotation", r.rotation); !e) return e;
  if (Error e = number(t, at, "scale", r.scale); !e) return e;
  if (r.scale <= 0) return fault(at + "scale: not above 0");
  if (kind != FrameTable::Kind::Card) {
    if (Error e = text(t, at, "frameName", r.frameName); !e) return e;
    // Frame i of a table shows the picture numbered i.
    const std::string end = twoDigits(index);
    // The length test comes first because the subtraction in compare would wrap for a name shorter
    // than the ending.
    if (r.frameName.size() < end.size() || r.frameName.compare(r.frameName.size() - end.size(), end.size(), end) != 0)
      return fault(at + "frameName: does not end in \"" + end + "\"");
    return sound();
  }
  if (Error e = whole(t, at, "state", r.state); !e) return e;
  if (std::find(kStates.begin(), kStates.end(), r.state) == kStates.end())
    return fault(at + "state: not a display state");
  if (Error e = text(t, at, "dir", r.dir); !e) return e;
  if (std::find(kDirs.begin(), kDirs.end(), r.dir) == kDirs.end()) return fault(at + "dir: not a side");
  return whole(t, at, "col", r.col);
}

// The card table's own rules: 1 <= falling frame <= end frame <= count, and the tile rests at the
// end point from the end frame on.
Error checkCard(const FrameTable& t) {
  // These three tests in this order keep endIdx between 1 and the frame count, which the index
  // endIdx - 1 below needs.
  if (t.fallingIdx < 1) return fault("fallingIdx: below 1");
  if (t.endIdx < t.fallingIdx) return fault("endIdx: before fallingIdx");
  if (t.endIdx > t.count()) return fault("endIdx: beyond the frames");
  const FrameRecord& rest = t.frames[t.endIdx - 1];
  // With endIdx 5 of 8 frames, frames 5 to 8 must share the position of frame 5 exactly; rotation,
  // scale and state may still change.
  for (int i = t.endIdx; i <= t.count(); ++i) {
    const FrameRecord& r = t.frames[i - 1];
    if (r.posX != rest.posX || r.posY != rest.posY)
      return fault("frames[" + std::to_string(i) + "]: moves after endIdx");
  }
  // Within a point: one shipped table rests half a point beside its end point.
  if (std::fabs(rest.posX - t.endX) > 1 || std::fabs(rest.posY - t.endY) > 1)
    return fault("endX: not where the tile rests");
  return sound();
}

Error readTable(const pf::Table& t, FrameTable& out) {
  if (!t.is_object()) return fault("table: not a record");
  if (out.kind == FrameTable::Kind::Card) {
    if (Error e = whole(t, "", "fallingIdx", out.fallingIdx); !e) return e;
    if (Error e = whole(t, "", "endIdx", out.endIdx); !e) return e;
    if (Error e = number(t, "", "endX", out.endX); !e) return e;
    if (Error e = number(t, "", "endY", out.endY); !e) return e;
  } else {
    if (Error e = text(t, "", "plistName", out.plistName); !e) return e;
    // Read into a local first, so a table without a delay keeps the value FrameTable starts with.
    float delay = 0;
    if (Error e = number(t, "", "delay", delay, false); !e) return e;
    if (t.contains("delay")) {
      if (delay <= 0) return fault("delay: not above 0");
      out.delay = delay;
    }
  }
  if (out.kind == FrameTable::Kind::Hand) {
    if (Error e = number(t, "", "width", out.width); !e) return e;
    if (Error e = number(t, "", "height", out.height); !e) return e;
    if (out.width <= 0 || out.height <= 0) return fault("width: the size is not above 0");
  }
  const pf::Table& frames = pf::TableReader::field(t, "frames");
  if (!frames.is_array() || frames.empty()) return fault("frames: not a list of records");
  // Sized before the loop, since readRecord fills records in place. checkCard runs last because it
  // needs them all.
  out.frames.resize(frames.size());
  for (std::size_t i = 0; i < frames.size(); ++i)
    if (Error e = readRecord(frames[i], out.kind, static_cast<int>(i) + 1, out.frames[i]); !e) return e;
  return out.kind == FrameTable::Kind::Card ? checkCard(out) : sound();
}

// The frame count the place's mode and side call for; none for a place outside the scheme.
std::optional<int> expectedCount(const std::string& place) {
  for (int mode = 0; mode < 2; ++mode)
    for (int side = 0; side < 4; ++side) {
      // The slashes on both sides keep mode_1 from matching mode_12. A place with /mode_2/right/
      // in it calls for 10 frames.
      const std::string part = "/mode_" + std::to_string(mode + 1) + "/" + kSides[side] + "/";
      if (place.find(part) != std::string::npos) return kCounts[mode][side];
    }
  return std::nullopt;
}

}  // namespace

pf::Result<FrameTablePtr> FrameTable::parse(const pf::Table& table, Kind kind, const std::string& file) {
  auto out = std::make_shared<FrameTable>();
  out->kind = kind;
  // On a fault the half-filled table is dropped here and never reaches a caller.
  if (Error e = readTable(table, *out); !e) return pf::Result<FrameTablePtr>::failure(file + ": " + e.error());
  return pf::Result<FrameTablePtr>::success(out);
}

pf::Result<FrameTablePtr> FrameTable::load(const std::string& place, Kind kind) {
  // The place alone is the key, so each place must be loaded with one kind. A hit reads no file.
  if (auto it = cache().find(place); it != cache().end()) return pf::Result<FrameTablePtr>::success(it->second);
  // A table saved by the hand editors, in the list notation, comes before the shipped JSON one.
  auto& files = pf::FileUtils::getInstance();
  const std::string notationFile = place + kNotationSuffix;
  // The choice is made by existence only: a notation file that does not parse is a failure, and
  // the JSON file is not tried instead.
  const bool notation = files.isFileExist(notationFile);
  const std::string file = notation ? notationFile : place + ".json";
  auto text = files.readFile(file);
  if (!text) return pf::Result<FrameTablePtr>::failure(file + ": missing");
  std::optional<pf::Table> table;
  if (notation) {
    table = pf::ListNotation::parse(*text);
    if (!table) return pf::Result<FrameTablePtr>::failure(file + ": not in the list notation");
  } else {
    const pf::Result<pf::Table> json = pf::readJson(*text);
    if (!json) return pf::Result<FrameTablePtr>::failure(file + ": not JSON");
    table = json.value();
  }
  auto result = parse(*table, kind, file);
  if (!result) return result;
  // Only load makes this check, as parse does not know the place. Four records under /mode_1/left/
  // fail, since three are expected there.
  if (auto count = expectedCount(place); count && result.value()->count() != *count)
    return pf::Result<FrameTablePtr>::failure(file + ": frames: " + std::to_string(result.value()->count()) +
                                              " records where its mode and side have " + std::to_string(*count));
  // Stored only after every check has passed, so a failed load is tried again from the files next
  // time.
  cache()[place] = result.value();
  return result;
}

// Tables already handed out stay alive through their shared pointers; the next load of a place
// reads its file again.
void FrameTable::clearCache() { cache().clear(); }

}  // namespace mj
