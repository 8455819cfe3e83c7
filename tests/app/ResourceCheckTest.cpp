// Every picture, atlas frame, particle, animation frame, layout and font that the code, the layouts,
// the atlas and particle files and the data tables name is in res/. Names made at run time from a
// pattern are expanded over their ranges; names the client downloads are listed with the reason,
// and the local hall server draws a picture for each.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/base/Table.h"
#include "platform/render/PlistReader.h"
#include "services/configs/fromExcel/DataTable.h"
#include "support/ResourcePaths.h"
#include "support/SourceTree.h"
#include "support/hall/HallPictures.h"

namespace {

namespace fs = std::filesystem;

// The audio suffix the names are checked under first; every sound is packaged under each
// platform's suffix, in its own folder (audio/<suffix>/ is on the search path).
constexpr const char* kAudioSuffix = "ogg";
constexpr const char* kAudioSuffixes[] = {"ogg", "mp3"};

// A family of names made at run time: the literal the code or a table writes (empty when the code
// joins the pieces without one), the frame or file pattern with one integer conversion and, for a
// second text conversion, the texts it takes, and the integers it takes.
struct Pattern {
  const char* literal;
  const char* pattern;
  int first, last;
  std::vector<const char*> texts = {};
};

const std::vector<const char*> kSuits = {"tiao", "tong", "wan"};
const std::vector<const char*> kBackColours = {"_blue", "_green", "_pink", "_purple", "_yellow", "_sweet", "_xinn", "_taikong"};

const Pattern kPatterns[] = {
    {"", "#loading_hand_%02d.png", 1, 10},
    {"", "#auth_btn_%d.png", 0, 5},
    {"%s_%02d.png", "#home_activity_grow_%02d.png", 1, 6},
    {"table_btn_a_grow_%02d.png", "#table_btn_a_grow_%02d.png", 1, 8},
    {"anims_table_action_grow_%02d.png", "#anims_table_action_grow_%02d.png", 1, 17},
    {"table_down_leidian_%02d.jpg", "#table_down_leidian_%02d.jpg", 1, 10},
    {"title_big_fire_%02d.png", "#title_big_fire_%02d.png", 1, 10},
    {"vip_glow_%02d.png", "#vip_glow_%02d.png", 1, 11},
    {"anims_btn_grow_%02d.png", "#anims_btn_grow_%02d.png", 1, 9},
    {"jbp_glow1_%02d.png", "#jbp_glow1_%02d.png", 0, 14},
    {"#gold_anim_1_%02d.png", "#gold_anim_1_%02d.png", 0, 34},
    {"#gold_anim_2_%02d.png", "#gold_anim_2_%02d.png", 0, 32},
    {"#gold_anim_3_%02d.png", "#gold_anim_3_%02d.png", 0, 32},
    {"#gold_anim_4_%02d.png", "#gold_anim_4_%02d.png", 0, 28},
    {"#majiang_1_%d%s.png", "#majiang_1_%d%s.png", 1, 9, kSuits},
    {"#majiang_4_%d%s.png", "#majiang_4_%d%s.png", 1, 9, kSuits},
    {"#majiang_5_%d%s.png", "#majiang_5_%d%s.png", 1, 9, kSuits},
    {"majiang_bg_%d.png", "#majiang_bg_%d.png", 1, 12},
    // The card backs of every colour: one row expands the family, the others name its literals.
    {"majiang_bg_%d_blue.png", "#majiang_bg_%d%s.png", 1, 12, kBackColours},
    {"majiang_bg_%d_green.png", "", 0, -1},
    {"majiang_bg_%d_pink.png", "", 0, -1},
    {"majiang_bg_%d_purple.png", "", 0, -1},
    {"majiang_bg_%d_yellow.png", "", 0, -1},
    {"majiang_bg_%d_sweet.png", "", 0, -1},
    {"majiang_bg_%d_xinn.png", "", 0, -1},
    {"majiang_bg_%d_taikong.png", "", 0, -1},
    {"res/image/scene_bg/scene_bg_xssm_%02d.jpg", "res/image/scene_bg/scene_bg_xssm_%02d.jpg", 1, 9},
    // The frame suffix of the chat faces and the hand skins, whose names and ranges come from the
    // face and skin tables that their own tests read.
    {"_%02d.png", "", 0, -1},
};

// Literals that look like resource names but are not: pieces joined to other text at run time,
// examples in comments of the code's own format, and names given to a file the client writes.
const std::map<std::string, std::string> kNotResourceNames = {
    {"_b.jpg", "suffix of a downloaded head picture's large form"},
    {"_s.jpg", "suffix of a downloaded head picture's small form"},
    {"_01.png", "suffix joined to a frame name built at run time"},
    {"_1.png", "suffix joined to a frame name built at run time"},
    {"text.png", "suffix joined to a title's badge frame name"},
    {"dot.png", "suffix joined to a number font's frame prefix"},
    {"qian.png", "suffix joined to a number font's frame prefix"},
    {"wan.png", "suffix joined to a number font's frame prefix"},
    {"yi.png", "suffix joined to a number font's frame prefix"},
    {"jiahao.png", "suffix joined to a number font's frame prefix"},
    {"jianhao.png", "suffix joined to a number font's frame prefix"},
    {"X.png", "suffix joined to a number font's frame prefix"},
    {"xxx.jpg", "example of a downloaded head name"},
    {"head_small.jpg", "the small head picture the client writes before uploading it"},
    {"head_big.jpg", "the large head picture the client writes before uploading it"},
    {"QYMJCaptureScreen.jpg", "the screenshot the client writes for sharing"},
    {"res/ccs/app/x.csb", "example in a comment of the layout reader"},
    {"res/image/bg_hall.png", "example in a comment of the placeholder picture"},
    {"#btn_ok.png", "example in a comment of the placeholder picture"},
    {"zhanbao_font_....png", "frame family named in a comment"},
    {"/config/VersionConfig.json", "a file the client downloads into its data folder"},
    {"config/state_files.json", "a file in the client's data folder"},
};

// Data tables whose pictures the client downloads from the resource server by name instead of
// shipping them (their records show them through a downloaded-picture address), even where res/
// holds a picture of that name.
const std::map<std::string, std::string> kDownloadedTables = {
    {"res/config/AchievementConfig.json", "achievement icons"},
    {"res/config/AdConfig.json", "advertisement pictures"},
    {"res/config/DeskConfig.json", "table cloth pictures of the bag and the store"},
    {"res/config/FanLiHongBaoGoodsConfig.json", "rebate goods pictures"},
    {"res/config/FiveDaysPackageAlertConfig.json", "the five-day offer's picture"},
    {"res/config/GoodsClientConfig.json", "goods icons"},
    {"res/config/PackageConfig.json", "package goods icons"},
    {"res/config/PackageHuiGuiSignConfig.json", "the returning player's banner"},
    {"res/config/PrivatePackageAlertConfig.json", "package goods icons"},
    {"res/config/ItemConfig.json", "item icons"},
    {"res/config/PayTypeConfig.json", "pay type icons"},
    {"res/config/SignNewbieClientConfig.json", "sign-in day icons"},
    {"res/config/SignNormalClientConfig.json", "sign-in day icons"},
    {"res/config/SignRedClientConfig.json", "sign-in day icons"},
    {"res/config/SpecialOfferGiftConfig.json", "special offer pictures"},
    {"res/config/SpecialPackageConfig.json", "special package pictures"},
    {"res/config/SpecialPackageTwoConfig.json", "special package pictures"},
    {"res/config/TaskConfig.json", "task icons"},
    {"res/config/TitleConfig.json", "title icons"},
};

struct Use {
  std::string name;    // as written: "#frame.png", "image/x.png", "res/texture/y.plist"
  std::string origin;  // file:line or file
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool endsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool isSound(const std::string& name) {
  return endsWith(name, ".mp3") || endsWith(name, ".ogg") || endsWith(name, ".wav") || name.rfind("sound/", 0) == 0 ||
         name.rfind("music/", 0) == 0;
}

// What res/ holds: its files and the frames of its atlases.
class Package {
 public:
  explicit Package(const fs::path& res) : res_(res) {
    for (const auto& entry : fs::recursive_directory_iterator(res)) {
      if (!entry.is_regular_file()) continue;
      files_.insert(entry.path().lexically_relative(res).generic_string());
      baseNames_.insert(entry.path().filename().string());
      if (entry.path().extension() == ".plist") readPlist(entry.path());
    }
  }

  // The names the package's own atlas and particle files use.
  const std::vector<Use>& ownUses() const { return ownUses_; }
  // The atlases (paths under res/) that define each frame name.
  const std::map<std::string, std::vector<std::string>>& atlasesOfFrame() const { return atlasesOfFrame_; }

  bool resolves(const std::string& written) const {
    std::string name = written;
    if (name.rfind("res/", 0) == 0) name = name.substr(4);
    if (!name.empty() && name[0] == '#') return frames_.count(name.substr(1)) > 0;
    if (endsWith(name, ".csb")) name = name.substr(0, name.size() - 4) + ".json";
    if (files_.count(name) > 0 || frames_.count(name) > 0) return true;
    if (isSound(name)) return resolvesSound(name);
    // A bare name is joined to its folder by the code that shows it.
    return name.find('/') == std::string::npos && baseNames_.count(name) > 0;
  }

 private:
  // A sound resolves when each platform's folder holds it under that platform's suffix.
  bool resolvesSound(const std::string& name) const {
    const std::string stem = name.substr(0, name.rfind('.'));
    for (const char* suffix : kAudioSuffixes) {
      if (files_.count(std::string("audio/") + suffix + "/" + stem + "." + suffix) == 0) return false;
    }
    return true;
  }

  void readPlist(const fs::path& path) {
    const auto parsed = pf::PlistReader::parse(readFile(path));
    const std::string origin = path.lexically_relative(res_.parent_path()).generic_string();
    if (!parsed || !parsed.value().is_object()) {
      ownUses_.push_back({"(unreadable property list)", origin});
      return;
    }
    const pf::Table& table = parsed.value();
    const std::string folder = path.parent_path().lexically_relative(res_).generic_string();
    if (table.contains("frames") && table["frames"].is_object()) {
      for (const auto& [frame, unused] : table["frames"].items()) {
        frames_.insert(frame);
        atlasesOfFrame_[frame].push_back(path.lexically_relative(res_).generic_string());
      }
      const pf::Table meta = table.value("metadata", pf::Table::object());
      const std::string texture = meta.value("textureFileName", meta.value("realTextureFileName", std::string()));
      if (!texture.empty()) ownUses_.push_back({folder + "/" + texture, origin});
    } else if (table.contains("textureFileName") && table["textureFileName"].is_string()) {
      const std::string texture = table["textureFileName"].get<std::string>();
      if (!texture.empty()) ownUses_.push_back({texture.find('/') == std::string::npos ? folder + "/" + texture : texture, origin});
    }
  }

  fs::path res_;
  std::set<std::string> files_;
  std::set<std::string> baseNames_;
  std::set<std::string> frames_;
  std::map<std::string, std::vector<std::string>> atlasesOfFrame_;
  std::vector<Use> ownUses_;
};

// A sound or music name as the code writes it, before the platform's audio suffix is joined.
const std::regex& soundLiteral() {
  static const std::regex literal(R"re("((?:sound|music)/[A-Za-z0-9_/]+)\.")re");
  return literal;
}

const std::regex& resourceLiteral() {
  static const std::regex literal(R"re("(#?[A-Za-z0-9_/.%\-]+\.(?:png|jpg|plist|csb|fnt|ttf|mp3|ogg|wav))")re");
  return literal;
}

// The names that the code's string literals give, patterns expanded.
void collectCode(const fs::path& src, std::vector<Use>& uses, std::vector<Use>& unexpanded) {
  for (const auto& entry : fs::recursive_directory_iterator(src)) {
    const auto ext = entry.path().extension();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::istringstream lines(readFile(entry.path()));
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      const std::string origin = entry.path().lexically_relative(src.parent_path()).generic_string() + ":" +
                                 std::to_string(number);
      for (std::sregex_iterator it(line.begin(), line.end(), soundLiteral()), end; it != end; ++it) {
        uses.push_back({std::string((*it)[1]) + "." + kAudioSuffix, origin});
      }
      for (std::sregex_iterator it(line.begin(), line.end(), resourceLiteral()), end; it != end; ++it) {
        const std::string name = (*it)[1];
        if (name.find('%') == std::string::npos) {
          uses.push_back({name, origin});
          continue;
        }
        bool known = false;
        for (const Pattern& p : kPatterns) known = known || name == p.literal;
        if (!known) unexpanded.push_back({name, origin});
      }
    }
  }
}

// Every string of a layout or data table that names a resource; a layout's "frame" is an atlas frame.
void collectJson(const pf::Table& node, const std::string& key, const std::string& origin, std::vector<Use>& uses,
                 std::vector<Use>& unexpanded) {
  if (node.is_object()) {
    for (const auto& [k, v] : node.items()) collectJson(v, k, origin, uses, unexpanded);
  } else if (node.is_array()) {
    for (const auto& v : node) collectJson(v, key, origin, uses, unexpanded);
  } else if (node.is_string()) {
    const std::string text = node.get<std::string>();
    const std::string quoted = "\"" + text + "\"";
    if (!std::regex_match(quoted, resourceLiteral())) return;
    if (text.find('%') != std::string::npos) {
      bool known = false;
      for (const Pattern& p : kPatterns) known = known || text == p.literal;
      if (!known) unexpanded.push_back({text, origin});
      return;
    }
    uses.push_back({key == "frame" && text[0] != '#' ? "#" + text : text, origin});
  }
}

void collectJsonFolder(const fs::path& folder, const fs::path& root, std::vector<Use>& uses,
                       std::vector<Use>& unexpanded) {
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const pf::Table table = pf::Table::parse(readFile(entry.path()), nullptr, false);
    if (table.is_discarded()) continue;
    collectJson(table, "", entry.path().lexically_relative(root).generic_string(), uses, unexpanded);
  }
}

void expandPatterns(std::vector<Use>& uses) {
  for (const Pattern& p : kPatterns) {
    const std::vector<const char*> texts = p.texts.empty() ? std::vector<const char*>{""} : p.texts;
    for (int value = p.first; value <= p.last; ++value) {
      for (const char* text : texts) {
        char expanded[256];
        if (p.texts.empty()) std::snprintf(expanded, sizeof expanded, p.pattern, value);
        else std::snprintf(expanded, sizeof expanded, p.pattern, value, text);
        uses.push_back({expanded, std::string("pattern ") + p.pattern});
      }
    }
  }
}

// The still-missing names, one a line ("name  origin"), for the report and the comparison.
std::string listing(const std::map<std::string, std::string>& names) {
  std::string text;
  for (const auto& [name, origin] : names) text += "  " + name + "  (" + origin + ")\n";
  return text;
}

TEST(ResourceCheckTest, EveryNamedResourceIsInThePackage) {
  const fs::path root(MJ_SOURCE_DIR);
  const Package package(root / "res");
  std::vector<Use> uses = package.ownUses(), unexpanded;
  collectCode(root / "src", uses, unexpanded);
  expandPatterns(uses);
  collectJsonFolder(root / "res" / "ccs", root, uses, unexpanded);
  collectJsonFolder(root / "res" / "config", root, uses, unexpanded);

  std::map<std::string, std::string> missing, downloaded, sounds;
  for (const Use& use : uses) {
    if (kNotResourceNames.count(use.name)) continue;
    if (isSound(use.name)) sounds.emplace(use.name, use.origin);
    if (package.resolves(use.name)) continue;
    if (const auto table = kDownloadedTables.find(use.origin); table != kDownloadedTables.end()) {
      downloaded.emplace(use.name, table->second);
      continue;
    }
    missing.emplace(use.name, use.origin);
  }
  std::printf("%zu names checked; %zu downloaded at run time (the pictures of %zu tables)\n", uses.size(),
              downloaded.size(), kDownloadedTables.size());
  std::printf("%zu of them sounds, each checked under every platform's suffix\n", sounds.size());
  for (const Use& use : unexpanded) ADD_FAILURE() << "a name pattern without a range: " << use.name << " (" << use.origin << ")";
  EXPECT_TRUE(missing.empty()) << missing.size() << " named resources are not in res/:\n" << listing(missing);
}

// The local hall server serves a picture for every name of the downloaded tables, so that a
// developer sees a picture where a player would; the names it leaves unserved are listed.
TEST(ResourceCheckTest, EveryPictureOfTheDownloadedTablesIsServedByTheLocalHall) {
  const fs::path root(MJ_SOURCE_DIR);
  std::vector<Use> uses, unexpanded;
  collectJsonFolder(root / "res" / "config", root, uses, unexpanded);
  testsupport::useSourceResources();
  const HallPictures pictures;
  std::map<std::string, std::string> unserved;
  std::size_t named = 0;
  for (const Use& use : uses) {
    const auto table = kDownloadedTables.find(use.origin);
    if (table == kDownloadedTables.end()) continue;
    ++named;
    if (!pictures.entries().contains(use.name)) unserved.emplace(use.name, use.origin + ", " + table->second);
  }
  pf::FileUtils::reset();
  mj::DataTableHolder::forgetAll();
  std::printf("%zu picture names of %zu downloaded tables; the local hall serves %zu pictures\n", named,
              kDownloadedTables.size(), pictures.entries().size());
  EXPECT_TRUE(unserved.empty()) << unserved.size()
                                << " names of the downloaded tables are not served by the local hall "
                                   "(tests/support/hall/HallPictures.cpp):\n"
                                << listing(unserved);
}

// A frame name is looked up without its atlas, so two atlases that define it show whichever was
// loaded last, and a screen's atlas unloaded on leaving would take the name from the other.
TEST(ResourceCheckTest, EveryFrameNameBelongsToOneAtlas) {
  const Package package(fs::path(MJ_SOURCE_DIR) / "res");
  std::string shared;
  std::size_t count = 0;
  for (const auto& [frame, atlases] : package.atlasesOfFrame()) {
    if (atlases.size() < 2) continue;
    ++count;
    shared += "  " + frame + " in";
    for (const auto& atlas : atlases) shared += " " + atlas;
    shared += "\n";
  }
  std::printf("%zu frame names in the atlases of res/\n", package.atlasesOfFrame().size());
  EXPECT_EQ(count, 0u) << count << " frame names are defined by more than one atlas:\n" << shared;
}

}  // namespace
