#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The pictures that the local hall server's tables name and the client downloads from the icon
// folder (store goods, items of the bag, sign-in days, the home adverts, prizes, table cloths, the
// daily tasks, titles and achievements, the ways to pay, the packages' pictures): each is drawn
// from what the tables say of it, the same every run, so that a developer sees a picture where a
// player would. A name that the client also packages (a file under res/image/, or a frame of an
// atlas under res/texture/) is served as that picture.
class HallPictures {
 public:
  // A goods or item picture (an emblem of its item), a table cloth (felt of the colour its name
  // says), or the badge of a task, title or achievement.
  enum class Kind { kItem, kCloth, kBadge };
  // What a picture shows: the short word written on it and the kind of its emblem.
  struct Entry {
    std::string label;
    int itemId = 0;  // the item it stands for; 0 for none
    Kind kind = Kind::kItem;
    int width = 130;
    int height = 130;
  };

  // Names every picture of the client's tables whose pictures it downloads by name (read through
  // the search paths), the fallbacks its addresses name, and the extra names given with their labels.
  explicit HallPictures(const std::map<std::string, std::string>& extra = {});

  const std::map<std::string, Entry>& entries() const { return entries_; }
  // Writes every picture into the folder (made when missing); the names that could not be written.
  std::vector<std::string> write(const std::filesystem::path& folder) const;

 private:
  void name(const std::string& file, Entry entry);
  void nameItems();
  void nameGoods();
  void nameSignDays();
  void nameCloths();
  void nameOtherTables();

  std::map<std::string, Entry> entries_;
};
