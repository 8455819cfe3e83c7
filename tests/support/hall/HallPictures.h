#pragma once
#include <filesystem>
#include <map>
#include <string>
#include <vector>

// The pictures that the local hall server's tables name and the client downloads from the icon
// folder (store goods, items of the bag, sign-in days, the home adverts, prizes, table cloths):
// each is drawn from what the tables say of it, the same every run, so that a developer sees a
// picture where a player would. A name that the client also packages (under res/image/) is served
// as that picture.
class HallPictures {
 public:
  // What a picture shows: the short word written on it and the kind of its emblem, or a cloth.
  struct Entry {
    std::string label;
    int itemId = 0;  // the item it stands for; 0 for none
    bool cloth = false;  // a table cloth: felt of the colour its name says
    int width = 130;
    int height = 130;
  };

  // Names every picture of the client's item, goods, advert, sign-in and table-cloth tables (read
  // through the search paths) and the extra names given with their labels.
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

  std::map<std::string, Entry> entries_;
};
