/*
 * Turns one list of (key, path) pairs into two things: a path constant for each entry, and a list
 * of the same pairs as text that can be walked at run time. The list is a macro that takes another
 * macro X and applies it to every entry, so it yields nothing until the namespace at the end
 * expands it, first with MJ_RES_CONSTANT and then with MJ_RES_ENTRY. Adding, renaming or dropping
 * a file is therefore one edit in the list. Code that names a constant whose entry is gone stops
 * compiling, while a search of the pairs for its key finds nothing.
 */
#pragma once
#include "services/configs/ResEntries.h"

// Atlas and particle files by key: the base name in upper case followed by "_PLIST".
// Views register an atlas with their controller before they use its frames by name.
#define MJ_PLIST_RES_ENTRIES(X) \
  X(ALERT_PLIST, "texture/alert.plist") \
  X(ARENA_ICON_PLIST, "texture/arena_icon.plist") \
  X(ARENA_PLIST, "texture/arena.plist") \
  X(AUTHORIZE_PLIST, "texture/authorize.plist") \
  X(BAG_PLIST, "texture/bag.plist") \
  X(BDAGE_PLIST, "texture/bdage.plist") \
  X(BUTTON_PLIST, "texture/button.plist") \
  X(CHAT_PLIST, "texture/chat.plist") \
  X(FONTS_BLUE_PLIST, "texture/fonts_blue.plist") \
  X(FONTS_CZ_NUM_PLIST, "texture/fonts_cz_num.plist") \
  X(FONTS_FD_NUM_PLIST, "texture/fonts_fd_num.plist") \
  X(FONTS_JB_NUM_PLIST, "texture/fonts_jb_num.plist") \
  X(FONTS_PHB_NUM_PLIST, "texture/fonts_phb_num.plist") \
  X(FONTS_XJ_NUM_PLIST, "texture/fonts_xj_num.plist") \
  X(FONTS_YELLOW_PLIST, "texture/fonts_yellow.plist") \
  X(FONTS_YJ_NUM_PLIST, "texture/fonts_yj_num.plist") \
  X(HOME_DIFEN_PLIST, "texture/home_difen.plist") \
  X(HOME_PLIST, "texture/home.plist") \
  X(HONGBAO_PLIST, "texture/hongbao.plist") \
  X(JIESUAN_NUM_BLUE_PLIST, "texture/jiesuan_num_blue.plist") \
  X(JIESUAN_NUM_YELLOW_PLIST, "texture/jiesuan_num_yellow.plist") \
  X(LAUNCH_PLIST, "texture/launch.plist") \
  X(LEVELUP_NUM_PLIST, "texture/levelup_num.plist") \
  X(MAJIANG_BG_BLUE_PLIST, "texture/majiang_bg_blue.plist") \
  X(MAJIANG_BG_GREEN_PLIST, "texture/majiang_bg_green.plist") \
  X(MAJIANG_BG_PINK_PLIST, "texture/majiang_bg_pink.plist") \
  X(MAJIANG_BG_PLIST, "texture/majiang_bg.plist") \
  X(MAJIANG_BG_PURPLE_PLIST, "texture/majiang_bg_purple.plist") \
  X(MAJIANG_BG_SWEET_PLIST, "texture/majiang_bg_sweet.plist") \
  X(MAJIANG_BG_TAIKONG_PLIST, "texture/majiang_bg_taikong.plist") \
  X(MAJIANG_BG_XINN_PLIST, "texture/majiang_bg_xinn.plist") \
  X(MAJIANG_BG_YELLOW_PLIST, "texture/majiang_bg_yellow.plist") \
  X(MAJIANG_NUM_PLIST, "texture/majiang_num.plist") \
  X(MAJIANG_PUBLIC_PLIST, "texture/majiang_public.plist") \
  X(PACKAGE_DLSJB_PLIST, "texture/package_dlsjb.plist") \
  X(PACKAGE_FD_PLIST, "texture/package_fd.plist") \
  X(PACKAGE_HB_PLIST, "texture/package_hb.plist") \
  X(PACKAGE_HFBX_PLIST, "texture/package_hfbx.plist") \
  X(PACKAGE_JBP_PLIST, "texture/package_jbp.plist") \
  X(PACKAGE_LUCK_PLIST, "texture/package_luck.plist") \
  X(PACKAGE_PUBLIC_PLIST, "texture/package_public.plist") \
  X(PACKAGE_SC_PLIST, "texture/package_sc.plist") \
  X(PACKAGE_XSQD_PLIST, "texture/package_xsqd.plist") \
  X(PLAYER_COUNT_NUM_PLIST, "texture/player_count_num.plist") \
  X(PRIVATE_PLIST, "texture/private.plist") \
  X(PROFILE_PLIST, "texture/profile.plist") \
  X(PUBLIC_PLIST, "texture/public.plist") \
  X(RENWU_NUM_FONT_PLIST, "texture/renwu_num_font.plist") \
  X(ROOM_NUM_PLIST, "texture/room_num.plist") \
  X(ROOM_PLIST, "texture/room.plist") \
  X(SHOP_PLIST, "texture/shop.plist") \
  X(SIGN_PLIST, "texture/sign.plist") \
  X(SUBPAGE_PLIST, "texture/subpage.plist") \
  X(TABLE_ACTION_PLIST, "texture/table_action.plist") \
  X(TABLE_ARENA_PLIST, "texture/table_arena.plist") \
  X(TABLE_BTN_PLIST, "texture/table_btn.plist") \
  X(TABLE_HEAD_PLIST, "texture/table_head.plist") \
  X(TABLE_NUM_FONT_PLIST, "texture/table_num_font.plist") \
  X(TABLE_NUM_YELLOW_FONT_PLIST, "texture/table_num_yellow_font.plist") \
  X(TABLE_PRIVATE_PLIST, "texture/table_private.plist") \
  X(TABLE_PUBLIC_PLIST, "texture/table_public.plist") \
  X(TABLE_SETTLE_PLIST, "texture/table_settle.plist") \
  X(TABLE_TASK_PLIST, "texture/table_task.plist") \
  X(TABLE_WIFI_PLIST, "texture/table_wifi.plist") \
  X(TABLE_WORD_NUM_PLIST, "texture/table_word_num.plist") \
  X(VIP_NUM_PLIST, "texture/vip_num.plist") \
  X(VIP_PLIST, "texture/vip.plist") \
  X(WHITE_NUM_PLIST, "texture/white_num.plist") \
  X(BUTTONEFFECT_PLIST, "particle/buttonEffect.plist") \
  X(DOUZI08_PLIST, "particle/DOUzi08.plist") \
  X(GUANZI_PLIST, "particle/guanzi.plist") \
  X(HFULIZI_PLIST, "particle/HfuLizi.plist") \
  X(HOME_BTN_ACTIVITY_PLIST, "particle/home_btn_activity.plist") \
  X(HOME_BTN_ERREN_YELLOW_PLIST, "particle/home_btn_erren_yellow.plist") \
  X(HOME_BTN_FKXZ_PURPLE_PLIST, "particle/home_btn_fkxz_purple.plist") \
  X(HOME_BTN_FLASHSTAR_PLIST, "particle/home_btn_flashstar.plist") \
  X(HOME_BTN_RANKMATCH_PLIST, "particle/home_btn_rankmatch.plist") \
  X(HOME_BTN_SIREN_BULE_PLIST, "particle/home_btn_siren_bule.plist") \
  X(HOME_BTN_XLCH_FIRE_PLIST, "particle/home_btn_xlch_fire.plist") \
  X(LEVELUP_PLIST, "particle/levelup.plist") \
  X(MANG_PLIST, "particle/mang.plist") \
  X(MJJIFEN_PLIST, "particle/mjjifen.plist") \
  X(SPARK_PLIST, "particle/spark.plist") \
  X(VIP_POINT_LIGHT_PLIST, "particle/vip_point_light.plist") \
  X(VIP_POINT_METEOR_PLIST, "particle/vip_point_meteor.plist") \
  X(VIP_UP_PLIST, "particle/vip_up.plist") \
  X(XIAYU_PLIST, "particle/xiayu.plist") \
  X(XZDDHUOHUA_PLIST, "particle/XZDDhuohua.plist") \
  X(ZHONGXIN_PLIST, "particle/zhongxin.plist")

namespace mj::PlistResConfig {

// For the first entry this writes the constant ALERT_PLIST with the value "texture/alert.plist",
// and the list below gets the pair of both texts. Each helper macro brings its own ending, a
// semicolon or a comma, so the entries stand without separators, and every entry line but the last
// must end in a backslash. A key may appear only once, or the constant is defined twice and the
// build fails; files that differ only in case or folder would meet in one key. The path keeps the
// file's own case, as in DOUZI08_PLIST for particle/DOUzi08.plist, since a case-sensitive file
// system finds no other spelling.
MJ_PLIST_RES_ENTRIES(MJ_RES_CONSTANT)

// Every entry as (key, value), in table order.
inline const ResEntries entries = {MJ_PLIST_RES_ENTRIES(MJ_RES_ENTRY)};

}  // namespace mj::PlistResConfig
