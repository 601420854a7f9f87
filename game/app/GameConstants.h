#pragma once

#include <string>

/// The fixed texts that the whole game shares. The `std::string`s are made from the settings of the build when the
/// program loads, so another global may refer to them but must not copy them.
namespace cizora::GameConstants {

inline constexpr auto APP_ID = "405";
inline constexpr auto APP_ENAME = "cizorapp";
inline constexpr auto APP_CNAME = "Cizora";
inline constexpr auto APP_SERVER_CNAME = "Cizoravesk";
inline constexpr auto APP_VERSION = "2.2.6.2";
inline constexpr auto DB_CONTENT_VERSION = "5.5.0";

// Packaged pictures.
inline constexpr auto SHARE_BOTTOM_IMAGE = "share_bottom_bg_vesk.png";
inline constexpr auto INCOME_CODE_IMAGE = "income/income_code_vesk.png";
inline constexpr auto DEFAULT_HEAD_IMAGE = "main_head_samll.png";
inline constexpr auto CAI_LEVEL_IMAGE_DIR = "caiLevelImages/";

// Files in the writable folder.
inline constexpr auto SHARE_IMAGE_FILE = "share_image.jpg";
inline constexpr auto USER_HEAD_IMAGE_FILE = "user_head_image.jpg";

// Names of `app_config` rows.
inline constexpr auto CONFIG_RED_PAPER = "redPaper";
inline constexpr auto CONFIG_COIN_CLICK = "coinClick";
inline constexpr auto CONFIG_SUCCESS_COIN = "successCoin";
inline constexpr auto CONFIG_INTERSTITIAL = "interstitial";
inline constexpr auto CONFIG_COMMENT = "comment";
inline constexpr auto CONFIG_ENJOY = "enjoy";
inline constexpr auto CONFIG_PARAMS = "params_config";

inline constexpr auto SIGN_PARAM_NAME = "signature";
extern const std::string SIGN_KEY;
extern const std::string WX_APP_ID;
extern const std::string WX_APP_SECRET;

// Scheme and host of the three outside parties.
extern const std::string API_ORIGIN;
extern const std::string WEB_ORIGIN;
extern const std::string WX_ORIGIN;

// Pages opened in the browser.
extern const std::string PRIVACY_POLICY_URL;
extern const std::string USER_AGREEMENT_URL;
extern const std::string MARKET_URL;

// The game server.
extern const std::string API_BASE_URL;
extern const std::string URL_SAVE_USER_INFO;
extern const std::string URL_BASEDATA;
extern const std::string URL_SAVE_GOLD_COIN;
extern const std::string URL_GET_GOLDCOIN_RECORD;
extern const std::string URL_GET_CASH_RECORD;
extern const std::string URL_SAVE_INVITATION;
extern const std::string URL_SAVE_FEEDBACK;
extern const std::string URL_BIND_WX_USER;
extern const std::string URL_APPLY_CASH;
extern const std::string URL_SAVE_LUCK_DRAW;
extern const std::string URL_GET_LUCK_DRAW_RECORD;
extern const std::string URL_GET_LUCK_DRAW_NOTICE;
extern const std::string URL_GET_CASH_NOTICE;
extern const std::string URL_GET_RANKING;
extern const std::string URL_SAVE_SIGNIN;
extern const std::string URL_GET_FRIEND_INCOME;
extern const std::string URL_GET_FRIEND_RECORD;
extern const std::string URL_GET_FRIEND_GOLDCOIN_RECORD;
extern const std::string URL_SAVE_USER_ALL_PASS;
extern const std::string URL_CANCEL_ACCOUNT;

// WeChat's open platform. The first holds the app's secret: never log it.
extern const std::string URL_WX_ACCESS_TOKEN;
extern const std::string URL_WX_USERINFO;

}  // namespace cizora::GameConstants
