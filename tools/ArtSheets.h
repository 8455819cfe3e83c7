/*
 * Binds each art writer to a short name, so that a caller can pick one sheet by name or run
 * through all of them from a single table. The writers share one signature, which lets their
 * addresses sit in the rows; the caller takes a row of kSheets and calls its write with the source
 * directory. The table is a compile-time constant and holds no state. A writer declared without a
 * row still compiles but cannot be reached through the table, and a row whose writer has no
 * definition fails to link once the table is used.
 */
#pragma once
// The sheets of generated art: each writes its pictures, atlases, animations and particles into
// <source dir>/res/. A new sheet is a new function here and a new row in kSheets.
#include <array>
#include <filesystem>

namespace sheets {

// The path is the root of the source tree, not its res folder: this writer appends
// res/texture/activity.plist itself, so passing <root>/res would aim at <root>/res/res/texture.
void writeActivitySheet(const std::filesystem::path& sourceDir);
void writeArenaSheet(const std::filesystem::path& sourceDir);
void writeArenaResultSheet(const std::filesystem::path& sourceDir);
void writeArenaStandingsSheet(const std::filesystem::path& sourceDir);
void writeArenaTableSheet(const std::filesystem::path& sourceDir);
void writeBagSheet(const std::filesystem::path& sourceDir);
void writeBeanPackageSheet(const std::filesystem::path& sourceDir);
void writeChromeSheet(const std::filesystem::path& sourceDir);
void writeCustomizedSheet(const std::filesystem::path& sourceDir);
void writeFriendChatSheet(const std::filesystem::path& sourceDir);
void writeFriendSheet(const std::filesystem::path& sourceDir);
void writeGainSheet(const std::filesystem::path& sourceDir);
void writeGuideSheet(const std::filesystem::path& sourceDir);
void writeGuiyangSheet(const std::filesystem::path& sourceDir);
void writeHongbaoSheet(const std::filesystem::path& sourceDir);
void writeOfferSheet(const std::filesystem::path& sourceDir);
void writePackageEventSheet(const std::filesystem::path& sourceDir);
void writePackageGiftSheet(const std::filesystem::path& sourceDir);
void writePackageOfferSheet(const std::filesystem::path& sourceDir);
void writePackageSheet(const std::filesystem::path& sourceDir);
void writePaySheet(const std::filesystem::path& sourceDir);
void writePayResultSheet(const std::filesystem::path& sourceDir);
void writePrivateHallSheet(const std::filesystem::path& sourceDir);
void writePrivateLayersSheet(const std::filesystem::path& sourceDir);
void writePrivateListSheet(const std::filesystem::path& sourceDir);
void writePrivateSheet(const std::filesystem::path& sourceDir);
void writePrivateSettingSheet(const std::filesystem::path& sourceDir);
void writePrivateTableSheet(const std::filesystem::path& sourceDir);
void writePublicSheet(const std::filesystem::path& sourceDir);
void writeRankSheet(const std::filesystem::path& sourceDir);
void writeRewardSheet(const std::filesystem::path& sourceDir);
void writeRoomSheet(const std::filesystem::path& sourceDir);
void writeSharedExtrasSheet(const std::filesystem::path& sourceDir);
void writeStoreSheet(const std::filesystem::path& sourceDir);
void writeTableEndSheet(const std::filesystem::path& sourceDir);
void writeTableSheet(const std::filesystem::path& sourceDir);
void writeTitleProfileSheet(const std::filesystem::path& sourceDir);
void writeVariantGuideSheet(const std::filesystem::path& sourceDir);
void writeVipTaskSheet(const std::filesystem::path& sourceDir);
void writeZhaoshangSheet(const std::filesystem::path& sourceDir);

// A plain aggregate, so that a row can be written as Sheet{"name", function} and built at compile
// time. A constructor or a std::string member would put that at risk.
struct Sheet {
  // Points at a string literal in kSheets, so nobody frees it. Look it up by its text, not by its
  // address, and by the whole text: "package" also begins "package_event", and "pay" begins
  // "pay_result".
  const char* name;
  // Returns nothing, so a caller looping over the rows has no result to check after a call.
  void (*write)(const std::filesystem::path& sourceDir);
};

// The element type and the length are deduced from the rows, so a new row needs no count to be
// changed. Each row must spell out Sheet{...}, since nothing can be deduced from bare braces.
// Being inline, the table is one object however many sources include this header.
inline constexpr std::array kSheets{
    Sheet{"activity", writeActivitySheet},
    Sheet{"arena", writeArenaSheet},
    Sheet{"arena_result", writeArenaResultSheet},
    Sheet{"arena_standings", writeArenaStandingsSheet},
    Sheet{"arena_table", writeArenaTableSheet},
    Sheet{"bag", writeBagSheet},
    Sheet{"bean_package", writeBeanPackageSheet},
    Sheet{"chrome", writeChromeSheet},
    Sheet{"customized", writeCustomizedSheet},
    Sheet{"friend_chat", writeFriendChatSheet},
    Sheet{"friend", writeFriendSheet},
    Sheet{"gain", writeGainSheet},
    Sheet{"guide", writeGuideSheet},
    Sheet{"guiyang", writeGuiyangSheet},
    Sheet{"hongbao", writeHongbaoSheet},
    Sheet{"offer", writeOfferSheet},
    Sheet{"package_event", writePackageEventSheet},
    Sheet{"package_gift", writePackageGiftSheet},
    Sheet{"package_offer", writePackageOfferSheet},
    Sheet{"package", writePackageSheet},
    Sheet{"pay", writePaySheet},
    Sheet{"pay_result", writePayResultSheet},
    Sheet{"private_hall", writePrivateHallSheet},
    Sheet{"private_layers", writePrivateLayersSheet},
    Sheet{"private_list", writePrivateListSheet},
    Sheet{"private", writePrivateSheet},
    Sheet{"private_setting", writePrivateSettingSheet},
    Sheet{"private_table", writePrivateTableSheet},
    Sheet{"public", writePublicSheet},
    Sheet{"rank", writeRankSheet},
    Sheet{"reward", writeRewardSheet},
    Sheet{"room", writeRoomSheet},
    Sheet{"shared_extras", writeSharedExtrasSheet},
    Sheet{"store", writeStoreSheet},
    Sheet{"table_end", writeTableEndSheet},
    Sheet{"table", writeTableSheet},
    Sheet{"title_profile", writeTitleProfileSheet},
    Sheet{"variant_guide", writeVariantGuideSheet},
    Sheet{"vip_task", writeVipTaskSheet},
    Sheet{"zhaoshang", writeZhaoshangSheet},
};

}  // namespace sheets
