/*
 * Turns header and frame records into text, writes it to disk and parses such files back into
 * tables, with a process-wide cache of the parsed results. save() runs compose() and then write();
 * readCached() falls back on readFresh(), which is the one place that fills the cache. Cache
 * entries go by the save path as the caller spelled it, not by the full path, so writing and
 * reading must use the same spelling for a write to drop the right copy.
 */
#include "devtools/TestFrameConfigFile.h"

#include <cstdio>
#include <map>

#include "platform/base/ListNotation.h"
#include "platform/base/TableReader.h"
#include "platform/files/FileUtils.h"
#include "services/utils/FileFunctions.h"
#include "services/utils/Log.h"

namespace mj {
namespace {

std::map<std::string, pf::Table>& cache() {
  static std::map<std::string, pf::Table> files;
  return files;
}

bool plainText(const std::string& text) { return text.find_first_of("\"\\\n\r") == std::string::npos; }

// The value as it stands in the file; none for a text that the notation cannot hold.
std::optional<std::string> written(const TestFrameConfigFile::Value& value) {
  char buffer[64];
  if (const auto* text = std::get_if<std::string>(&value)) {
    if (!plainText(*text)) return std::nullopt;
    return "\"" + *text + "\"";
  }
  // The variant's type decides the form, not the number: a double 3 is written as 3.00 and an int
  // 3 as 3, and a double 0.126 comes back from the file as 0.13.
  if (const auto* real = std::get_if<double>(&value)) std::snprintf(buffer, sizeof buffer, "%.2f", *real);
  else std::snprintf(buffer, sizeof buffer, "%d", std::get<int>(value));
  return std::string(buffer);
}

// One "key = value" line per field at `tabs`, with "," after each but (when `lastBare`) the last.
bool appendFields(std::string& out, const TestFrameConfigFile::Record& record, const char* tabs, bool lastBare) {
  for (std::size_t i = 0; i < record.size(); ++i) {
    const std::optional<std::string> value = written(record[i].value);
    if (!value) return false;
    out += tabs + record[i].key + " = " + *value;
    // With three fields and `lastBare`, i = 0 and 1 get a comma and i = 2 does not.
    if (!lastBare || i + 1 < record.size()) out += ",";
    out += "\n";
  }
  return true;
}

}  // namespace

std::optional<std::string> TestFrameConfigFile::compose(const Record& header, const std::vector<Record>& frames) {
  std::string out = "local root = {\n";
  // A rough size that only spares regrowth, 1664 bytes for ten frames; longer text still fits.
  out.reserve(64 + 160 * frames.size());
  // The header's last field keeps its comma because the frames list follows it in the same table.
  if (!appendFields(out, header, "\t", false)) return std::nullopt;
  out += "\tframes = {\n";
  for (std::size_t i = 0; i < frames.size(); ++i) {
    out += "\t\t{\n";
    if (!appendFields(out, frames[i], "\t\t\t", true)) return std::nullopt;
    out += i + 1 < frames.size() ? "\t\t},\n" : "\t\t}\n";
  }
  out += "\t}\n}\nreturn root";
  return out;
}

std::string TestFrameConfigFile::fullPath(const std::string& savePath) { return getFilePath(savePath); }

bool TestFrameConfigFile::exists(const std::string& savePath) {
  return pf::FileUtils::getInstance().isFileExist(fullPath(savePath));
}

bool TestFrameConfigFile::write(const std::string& savePath, const std::string& text) {
  auto& files = pf::FileUtils::getInstance();
  const std::string path = fullPath(savePath);
  const std::size_t slash = path.find_last_of("/\\");
  if (slash != std::string::npos) files.createDirectory(path.substr(0, slash));
  // Dropped before the write, so even a failed one makes the next readCached() go to the disk.
  cache().erase(savePath);
  // A rewrite in place: the editors save at every step and the file is theirs alone, so the synced
  // temporary-and-rename write of the engine would only slow each save down.
  return files.writeInPlace(text, path, pf::FileUtils::WriteMode::Truncate);
}

bool TestFrameConfigFile::save(const std::string& logHead, const std::string& savePath, const Record& header,
                               const std::vector<Record>& frames) {
  printInfo("%s\"%s\"", logHead.c_str(), fullPath(savePath).c_str());
  // Composed in full before the file is touched, so a refused text leaves the earlier file as it
  // was.
  const std::optional<std::string> text = compose(header, frames);
  if (!text) {
    printInfo("TestFrameConfigFile refuses %s: a text holds a quote, a backslash or a line break", savePath.c_str());
    return false;
  }
  return write(savePath, *text);
}

std::optional<pf::Table> TestFrameConfigFile::readFresh(const std::string& savePath) {
  // Erased first so that a failed read leaves no old copy behind; failures are not cached, and
  // readCached() tries the file again each time.
  cache().erase(savePath);
  const std::optional<std::string> text = pf::FileUtils::getInstance().readFile(fullPath(savePath));
  if (!text) return std::nullopt;
  std::optional<pf::Table> table = pf::ListNotation::parse(*text);
  if (!table || !table->is_object()) {
    printInfo("TestFrameConfigFile refuses %s: not pure list notation", savePath.c_str());
    return std::nullopt;
  }
  cache()[savePath] = *table;
  return table;
}

std::optional<pf::Table> TestFrameConfigFile::readCached(const std::string& savePath) {
  if (auto it = cache().find(savePath); it != cache().end()) return it->second;
  return readFresh(savePath);
}

void TestFrameConfigFile::clearCache() { cache().clear(); }

const pf::Table& TestFrameConfigFile::frame(const pf::Table& file, int k) {
  // Static, so that the reference returned for a bad k outlives the call.
  static const pf::Table none;
  const pf::Table& frames = pf::TableReader::field(file, "frames");
  // With three frames k may be 1 to 3, read from indexes 0 to 2; the check comes before the
  // subtraction, as k = 0 would wrap to a huge index.
  if (!frames.is_array() || k < 1 || k > static_cast<int>(frames.size())) return none;
  return frames[static_cast<std::size_t>(k - 1)];
}

int TestFrameConfigFile::frameCount(const pf::Table& file) {
  const pf::Table& frames = pf::TableReader::field(file, "frames");
  return frames.is_array() ? static_cast<int>(frames.size()) : 0;
}

}  // namespace mj
