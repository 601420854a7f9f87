/*
 * Builds two HTML pages, the privacy policy and the user agreement, by filling one shared frame
 * with a title and a body.
 */
#include "standin/PolicyPages.h"

#include <fmt/core.h>

namespace standin {
namespace {

// This is a format string: {0} is the title, used twice, and {1} the body. The braces of the style
// sheet are doubled so that they come out as single ones.
constexpr auto kPage = R"(<!doctype html>
<html lang="zh-CN">
<meta charset="utf-8">
<meta name="viewport" content="width=device-width, initial-scale=1">
<title>Cizora {0}</title>
<style>
body {{ max-width: 36em; margin: 3em auto; padding: 0 1.5em; font: 17px/1.8 sans-serif; }}
body {{ background: #fff8e6; color: #4a3410; }}
h1, h2 {{ color: #9a5e00; }}
h2 {{ margin-bottom: 0; font-size: 1.15em; }}
</style>
<h1>Cizora {0}</h1>
<p>本页来自你电脑上的本地演示服务器，只适用于连接它的游戏。</p>{1}
</html>
)";

// Goes in as an argument, so braces here would need no doubling, and its tags reach the page
// unescaped.
constexpr auto kPrivacyPolicy = R"(
<h2>保存什么</h2>
<p>随机生成的设备标识、关卡进度、金币明细，以及签到、抽奖、提现、邀请和意见反馈的记录。</p>
<h2>保存在哪里</h2>
<p>全部保存在这台电脑的数据文件夹里，不会上传到互联网。意见反馈也不会发给开发者。</p>
<h2>谁能看到</h2>
<p>共用这个服务器的玩家，可以在排行榜、公告和好友列表里看到你的昵称、头像、邀请码、关卡、金币、中奖和提现。</p>
<h2>微信与广告</h2>
<p>微信登录和广告都是模拟的。昵称和头像由本机生成，游戏不会接触你真实的微信帐号。</p>
<h2>如何删除</h2>
<p>在设置里选择“注销帐号”，服务器就会删除你的记录。删除数据文件夹，可以清除全部数据。</p>)";

constexpr auto kUserAgreement = R"(
<h2>免费游玩</h2>
<p>Cizora 是一款成语益智游戏，不收取任何费用。</p>
<h2>金币不是钱</h2>
<p>金币、红包券和邀请收益只是游戏里的数字。提现是演示：金币会扣除，记录会保留，但不会有任何款项到账。</p>
<h2>你的进度</h2>
<p>进度只保存在这台电脑上。注销帐号或删除数据文件夹以后，无法找回。</p>
<h2>成语释义</h2>
<p>释义仅供娱乐和参考，学习时请以词典为准。</p>)";

}  // namespace

std::string privacyPolicyPage() {
    return fmt::format(kPage, "隐私政策", kPrivacyPolicy);
}

std::string userAgreementPage() {
    return fmt::format(kPage, "用户协议", kUserAgreement);
}

}  // namespace standin
