/*
 * Keeps the image names in one list macro and expands it twice, once for the constants and once
 * for the table, so that both come from the same rows and cannot drift apart. A new image is one
 * new row. Each row but the last must end in a backslash with nothing after it. A "//" comment
 * inside the list would swallow the rows below it, because lines are joined before comments are
 * removed. The key does not tell a file from an atlas frame: BAG_DEBRIS_FRAME_BG1_PNG is a frame,
 * BAG_DEBRIS_FRAME_MARK_PNG a separate file.
 */
#pragma once
#include "services/configs/ResEntries.h"

// Images by key: the file name in upper case with its dot turned into "_". A value under
// "image/" is a separate image file; a bare file name is a frame of a loaded atlas.
#define MJ_IMAGE_RES_ENTRIES(X) \
  X(ALERT_FRAME_01_PNG, "image/alert/alert_frame_01.png") \
  X(ALERT_FRAME_02_PNG, "alert_frame_02.png") \
  X(ALERT_FRAME_10_2_PNG, "image/alert/alert_frame_10_2.png") \
  X(ALERT_FRAME_10_PNG, "image/alert/alert_frame_10.png") \
  X(ALERT_FRAME_18_PNG, "image/alert/alert_frame_18.png") \
  X(ALERT_FRAME_19_PNG, "image/alert/alert_frame_19.png") \
  X(ALERT_TOAST_BG_PNG, "alert_toast_bg.png") \
  X(BAG_DEBRIS_FRAME_BG1_PNG, "bag_debris_frame_bg1.png") \
  X(BAG_DEBRIS_FRAME_MARK_PNG, "image/bag/bag_debris_frame_mark.png") \
  X(BAG_HAND_BG_V2_JPG, "image/bag/bag_hand_bg_v2.jpg") \
  X(BAG_HECHENG_GOU_PNG, "image/bag/bag_hecheng_gou.png") \
  X(BOX_NORMAL_PNG, "image/box/box_normal.png") \
  X(BTN_CLOSE_PNG, "image/btn/btn_close.png") \
  X(BTN_GZ_YBM_PNG, "image/btn/btn_gz_ybm.png") \
  X(FONTS_GROW_JPG, "image/fonts/fonts_grow.jpg") \
  X(GAIN_GROW_PNG, "image/gain/gain_grow.png") \
  X(GAIN_LINE_01_PNG, "image/gain/gain_line_01.png") \
  X(GAIN_LINE_02_PNG, "image/gain/gain_line_02.png") \
  X(GAIN_PIAODAI_BG_PNG, "image/gain/gain_piaodai_bg.png") \
  X(GAIN_PIAODAI_FONTS_PNG, "image/gain/gain_piaodai_fonts.png") \
  X(HEAD_FRAME_1_PNG, "image/head/head_frame_1.png") \
  X(HEAD_GIRL_JPEG, "image/head/head_girl.jpeg") \
  X(HEAD_GIRL_JPG, "image/head/head_girl.jpg") \
  X(HEAD_MAN_JPEG, "image/head/head_man.jpeg") \
  X(HEAD_MAN_JPG, "image/head/head_man.jpg") \
  X(HEAD_NAME_2_PNG, "image/head/head_name_2.png") \
  X(HEAD_TOP_1_PNG, "image/head/head_top_1.png") \
  X(HOME_BTN_YHF_PNG, "image/home/home_btn_yhf.png") \
  X(HOME_ZOUMADENG_BG_PNG, "image/home/home_zoumadeng_bg.png") \
  X(ICON_D_LOAD_PNG, "image/icon/icon_d_load.png") \
  X(ICON_MIDDLE_DIAMOND_PNG, "image/icon/icon_middle_diamond.png") \
  X(ICON_MIDDLE_GOLD_PNG, "image/icon/icon_middle_gold.png") \
  X(ICON_MIDDLE_HEART_PNG, "image/icon/icon_middle_heart.png") \
  X(ICON_MIDDLE_JINDOU_PNG, "image/icon/icon_middle_jindou.png") \
  X(ICON_NEW_PNG, "icon_new.png") \
  X(ICON_SMALL_DIAMOND_PNG, "image/icon/icon_small_diamond.png") \
  X(ICON_SMALL_GOLD_PNG, "image/icon/icon_small_gold.png") \
  X(ICON_SMALL_JINDOU_PNG, "image/icon/icon_small_jindou.png") \
  X(ICON_YHF_HOME_BTN_PNG, "image/icon/icon_yhf_home_btn.png") \
  X(ICON_YHF_SUBPAGE_FONTS_PNG, "image/icon/icon_yhf_subpage_fonts.png") \
  X(LOADING_QUEYUEMJ_PNG, "image/loading/loading_queyuemj.png") \
  X(NETWORK_NOT_PNG, "image/network/network_not.png") \
  X(NETWORK_SHOUJI_PNG, "image/network/network_shouji.png") \
  X(NETWORK_WIFI_PNG, "image/network/network_wifi.png") \
  X(PARTICLE_BLUE_PNG, "image/particle/particle_blue.png") \
  X(PROFILE_ICON_DIQU_PNG, "image/profile/profile_icon_diqu.png") \
  X(PUBLIC_FRAME_BG3_PNG, "image/public/public_frame_bg3.png") \
  X(PUBLIC_FRAME_BIAN1_PNG, "image/public/public_frame_bian1.png") \
  X(PUBLIC_GRAY_BG_PNG, "image/public/public_gray_bg.png") \
  X(PUBLIC_HEAD_DITU_PNG, "image/public/public_head_ditu.png") \
  X(PUBLIC_HEAD_FRAME_02_PNG, "image/public/public_head_frame_02.png") \
  X(PUBLIC_LOAD_YUAN_PNG, "image/public/public_load_yuan.png") \
  X(PUBLIC_PHB_01_PNG, "image/public/public_phb_01.png") \
  X(PUBLIC_PHB_02_PNG, "image/public/public_phb_02.png") \
  X(PUBLIC_PHB_03_PNG, "image/public/public_phb_03.png") \
  X(PUBLIC_PHB_BG_PNG, "image/public/public_phb_bg.png") \
  X(PUBLIC_PHB_TAB_MASK2_PNG, "image/public/public_phb_tab_mask2.png") \
  X(PUBLIC_PHB_TAB_MASK3_PNG, "image/public/public_phb_tab_mask3.png") \
  X(PUBLIC_PHB_TAB_MASK_PNG, "image/public/public_phb_tab_mask.png") \
  X(PUBLIC_SEX_BG_PNG, "image/public/public_sex_bg.png") \
  X(PUBLIC_SEX_LADY_PNG, "image/public/public_sex_lady.png") \
  X(PUBLIC_SEX_MAN_PNG, "image/public/public_sex_man.png") \
  X(RENWU_CHI_PNG, "image/renwu/renwu_chi.png") \
  X(RENWU_GANG_PNG, "image/renwu/renwu_gang.png") \
  X(RENWU_HU_PNG, "image/renwu/renwu_hu.png") \
  X(RENWU_PENG_PNG, "image/renwu/renwu_peng.png") \
  X(SCENE_BG_FRIENDS_01_JPG, "image/scene/scene_bg_friends_01.jpg") \
  X(SCENE_BG_FRIENDS_02_JPG, "image/scene/scene_bg_friends_02.jpg") \
  X(SEARCH_FONTS_GROW_PNG, "image/search/search_fonts_grow.png") \
  X(SEARCH_FONTS_PNG, "image/search/search_fonts.png") \
  X(SEARCH_VS_FONTS_PNG, "image/search/search_vs_fonts.png") \
  X(SHOP_HOT_PNG, "image/shop/shop_hot.png") \
  X(SHOP_NEW_PNG, "image/shop/shop_new.png") \
  X(SHOP_SALE_PNG, "image/shop/shop_sale.png") \
  X(SUBPAGE_FONTS_GROW_PNG, "image/subpage/subpage_fonts_grow.png") \
  X(SUBPAGE_PIAODAI_PNG, "image/subpage/subpage_piaodai.png") \
  X(SUBPAGE_TAB_NORMAL_PNG, "image/subpage/subpage_tab_normal.png") \
  X(SUBPAGE_TAB_ON_PNG, "image/subpage/subpage_tab_on.png") \
  X(TABLE_ACTION_BTN_CHI_PNG, "table_action_btn_chi.png") \
  X(TABLE_ACTION_BTN_GANG_PNG, "table_action_btn_gang.png") \
  X(TABLE_ACTION_BTN_GRAY_PNG, "table_action_btn_gray.png") \
  X(TABLE_ACTION_BTN_HU_PNG, "table_action_btn_hu.png") \
  X(TABLE_ACTION_BTN_JIABEI_PNG, "table_action_btn_jiabei.png") \
  X(TABLE_ACTION_BTN_PENG_PNG, "table_action_btn_peng.png") \
  X(TABLE_ACTION_BTN_QI_PNG, "table_action_btn_qi.png") \
  X(TABLE_ACTION_BTN_RED_PNG, "table_action_btn_red.png") \
  X(TABLE_ACTION_BTN_TING_PNG, "table_action_btn_ting.png") \
  X(TABLE_ACTION_BTN_YELLOW_PNG, "table_action_btn_yellow.png") \
  X(TABLE_BG_V4_JPG, "image/table/table_bg_v4.jpg") \
  X(TABLE_DEPOSIT_BG_PNG, "image/table/table_deposit_bg.png") \
  X(TABLE_FONTS_LIUJU_PNG, "image/table/table_fonts_liuju.png") \
  X(TABLE_FONTS_PAIJUJIESHU_PNG, "image/table/table_fonts_paijujieshu.png") \
  X(TABLE_FONTS_QINGKONG_PNG, "image/table/table_fonts_qingkong.png") \
  X(TABLE_LOSE_BG2_PNG, "image/table/table_lose_bg2.png") \
  X(TABLE_MIDDLE_GROW_SHANG_PNG, "image/table/table_middle_grow_shang.png") \
  X(TABLE_MIDDLE_SHENG_PNG, "image/table/table_middle_sheng.png") \
  X(TABLE_RENWULAN_PNG, "image/table/table_renwulan.png") \
  X(TABLE_TASK_PAIJURENWU_PNG, "image/table/table_task_paijurenwu.png") \
  X(TASK_ICON_TESHU_PNG, "image/task/task_icon_teshu.png")

namespace mj::ImageResConfig {

// The list puts no separator between its rows, so the macro passed as X has to supply the
// semicolon or comma that its place needs: declarations here, initializer elements in the table
// below. The extension is part of the key, which keeps HEAD_GIRL_JPEG and HEAD_GIRL_JPG apart as
// two images. Moving a picture between an atlas and its own file changes only the value, for
// instance "icon_new.png" to a path under "image/", while code that uses the key stays as it is.
MJ_IMAGE_RES_ENTRIES(MJ_RES_CONSTANT)

// Every entry as (key, value), in table order.
inline const ResEntries entries = {MJ_IMAGE_RES_ENTRIES(MJ_RES_ENTRY)};

}  // namespace mj::ImageResConfig
