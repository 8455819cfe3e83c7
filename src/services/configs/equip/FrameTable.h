#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Result.h"
#include "platform/base/Table.h"

namespace mj {

// One frame of an animated hand's table: the picture and where it stands, relative to the hand's
// centre (y upwards, rotation in degrees clockwise). Card records also carry the display state the
// thrown tile is drawn in, and the side and column that state belongs to.
struct FrameRecord {
  std::string frameName;
  float posX = 0;
  float posY = 0;
  float rotation = 0;
  float scale = 1;
  int state = 0;
  std::string dir;
  int col = 0;
};

// A read-only frame table of a hand skin, found by its place
// "<skin root>/mode_<n>/<side>/<part>/frame_config", stored as "<place>.json" or, as the hand
// editors write it, "<place>.txt" in the list notation (which wins when both are there). The kind decides the
// fields: a hand table has its atlas, size and frame interval; a card table the falling frame, the end
// frame and the end point; an adornment table its atlas. Every table is checked when it is read; a
// bad one is refused with the file and the field, so it never runs.
struct FrameTable {
  enum class Kind { Hand, Card, Adorn };

  Kind kind = Kind::Hand;
  std::string plistName;
  float width = 0;
  float height = 0;
  std::optional<float> delay;
  int fallingIdx = 0;
  int endIdx = 0;
  float endX = 0;
  float endY = 0;
  std::vector<FrameRecord> frames;

  static constexpr const char* kNotationSuffix = ".txt";

  int count() const { return static_cast<int>(frames.size()); }

  // The table at the place, read once and kept for the rest of the run; an error names the file
  // and the field (or says the file is missing).
  static pf::Result<std::shared_ptr<const FrameTable>> load(const std::string& place, Kind kind);
  // Checks a table read from `file`.
  static pf::Result<std::shared_ptr<const FrameTable>> parse(const pf::Table& table, Kind kind, const std::string& file);
  // Forgets every table read (tests replace the files).
  static void clearCache();
};

using FrameTablePtr = std::shared_ptr<const FrameTable>;

}  // namespace mj
