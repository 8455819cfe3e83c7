#pragma once
#include <optional>
#include <string>

namespace mj {

// The head-image answers of a player record, shared by the profile record and the card-friend
// record: the address to show (the channel account's head for the own record), the small address,
// the review state of an uploaded head and the picture shown meanwhile. A record keeps one for the
// addresses it caches, which are computed on first use.
class HeadImage {
 public:
  // What the answers read of the record.
  struct Owner {
    int uid = 0;
    std::string icon;
    bool hasIcon = false;  // the record carries an icon name at all
    int sex = 0;
  };

  // The own record: the stored own uid or the own single-play seat.
  static bool isSelf(int uid);

  std::string getIconUrl(const Owner& owner) const;
  std::string getSmallIconUrl(const Owner& owner) const;
  // 0 passed, 1 under review, 2 refused.
  int getShenheStatus(const Owner& owner) const;
  // While the own new head is reviewed, the last head that passed; else the default by sex.
  std::string getDefaultIconImage(const Owner& owner) const;
  // The online switch for changing heads (on when no parameters are loaded).
  static bool headChangeOpen();
  // Drops the cached head addresses (not the channel account's).
  void resetIconUrls() const;

 private:
  // The channel account's head for the own record, asked once; empty when it has none.
  const std::string& channelHeadUrl() const;

  mutable std::optional<std::string> channelHeadUrl_;
  mutable std::optional<std::string> iconUrl_;
  mutable std::optional<std::string> smallIconUrl_;
};

}  // namespace mj
