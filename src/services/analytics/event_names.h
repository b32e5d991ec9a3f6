#pragma once

#include "engine/format/named_enum.h"

namespace hm {

/// The events of the second analytics service.
// clang-format off
HM_NAMED_ENUM(Event_Type,
    network_err, download_song_failed, download_points_failed, PLAY, btn_revive_adrevive,
    btn_revive_adrevive_success, show_main, btn_main_play, btn_main_diamondunlock, btn_main_adunlock,
    btn_main_addtofavorite, btn_main_cancelfavorite, btn_listen, btn_listen_stop, ADV_btn, show_SongListWnd,
    show_PrepareWnd, show_IngameWnd, show_ReviveWnd, show_PauseWnd, show_SettlementWnd, show_ShopWnd,
    gt_button_play, gt_button_adunlock, gt_button_diamondunlock, btn_main_shop, btn_gameready_taptoplay,
    gt_start_play, gt_revive, adv_show, adv_button_click, adv_show_success, adi_show_success, adi_new_show_success,
    adi_shouldshow, gt_open, get_open_2nd, gt_ram, get_start_app, get_receive_load, show_newuser,
    gt_button_newuserok, get_home_load, get_scenes_load, show_FreeSong, click_FreeSong_btn, click_changecar_btn,
    click_changecar_adunlock, click_changecar_adunlock_success, click_changecar_coin, click_changecar_coin_success,
    show_FreeCar, click_FreeCar_btn, show_shop_color, click_changecolor_adunlock, click_changecolor_adunlock_succes,
    click_changecolor_coin, click_changecolor_coin_success, click_item_btn, click_item_success,
    click_SettlementWnd_home, click_SettlementWnd_replay, click_SettlementWnd_nextsong, show_freecolor,
    click_freecolor_btn, song_load_success, song_load_fail, show_recommend, click_recommend_btn,
    click_recommend_success, click_recommend_fail, show_Mileage, click_Mileage_btn, btn_main_playmysong,
    show_scanning, btn_confirm, getCountry_Success, getCountry_Failed, show_coinsong, btn_songunlock,
    btn_unlock_success)
// clang-format on

/// The events of the first.
// clang-format off
HM_NAMED_ENUM(Event_DataType,
    device_active, game_start, load_ta_success, enter_game_success, page_show, button_click, game_play, game_finish,
    click_revive, click_revive_success, song_load_request, song_load_success, song_load_fail, show_idfa,
    allow_result, ads_shouldshow, ads_request, ads_request_fail, ads_request_success, ads_show, ads_show_success,
    ads_click, ad_revenue, Coinunlock, Coinunlock_success, Advunlock, Advunlock_sucess, click_equip)
// clang-format on

/// The pages that its events name.
// clang-format off
HM_NAMED_ENUM(Event_DataPage,
    main, shop, setting, pause, prepare, ingame, revive, result, freecar, freecolor, rate, insuffcient, recommend,
    mile, coinsong, newplayer)
// clang-format on

// clang-format off
HM_NAMED_ENUM(UserProperty,
    total_game_time, total_game_play, total_star, diamond, total_adv_show, total_adi_show, total_song, total_car,
    idfa_status)
// clang-format on

}  // namespace hm
