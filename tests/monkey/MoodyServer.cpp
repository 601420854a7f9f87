/*
 * Answers the game's requests in place of a network. send() works the reply out at once, in the
 * mood of that moment, and queues its completion under a due time on the rig's steady clock;
 * deliver() later runs those that have come due. The mood decides whether a reply is honest, late,
 * failed or garbled. The constructor fills the ledger that the answers draw on.
 */
#include "tests/monkey/MoodyServer.h"

#include "standin/wechat/Avatar.h"
#include "tests/monkey/Nonsense.h"
#include "tests/rig/LocalServer.h"

namespace monkey {
namespace {

constexpr auto kOrigin = "http://heads.test";

// The player comes first. Of the others, some are the player's friends, and some of those have withdrawn.
constexpr auto kCrowd = R"(
    insert into players (uuid) values ('test-uuid');
    with recursive crowd(n) as (select 2 union all select n + 1 from crowd where n < 30)
    insert into players (uuid, jl_level, cai_level, wx_openid, wx_nickname, wx_avatarurl)
    select n, n * 7, n * 2, n, '路人' || n, iif(n % 3, 'http://heads.test/avatar/' || n, '') from crowd;
    insert into invitations (friend, inviter, created_at, lastupd_time, active_time)
    select id, 1, '2026-03-01 08:00', '2026-03-02 08:00', iif(id % 2, '2026-03-02 08:00', null)
    from players where id > 9;
    insert into coins (player, goldcoin, event_name, created_at, income, friend)
    select 1, 1, '好友贡献', '2026-03-02 08:00', 2, friend from invitations where active_time is not null;
    insert into withdrawals (player, cash_config_id, price, price_name, price_descr, goldcoin, is_new, created_at)
    select friend, 1, 30, '0.3元', '', 3000, 1, active_time from invitations where active_time is not null;
    insert into draws (player, luck_type, award_type, award_value, created_at)
    select id, 1, 0, 88, '2026-03-02 08:00' from players where id > 20;
)";

}  // namespace

// Members are initialised in the order of their declaration: makeOptions() needs rig_, dice_ and
// scratch_, and both api_ and weChat_ need options_.
MoodyServer::MoodyServer(rig::Rig& rig, Dice& dice, Configuration configuration)
    : rig_(rig),
      dice_(dice),
      options_(makeOptions(configuration)),
      api_(options_, kOrigin),
      weChat_(options_.weChatAppId, options_.weChatAppSecret, kOrigin),
      avatar_(standin::paintAvatar("everyone")) {
    standin::Store ledger(options_.dataFolder / "standin.db", engine::Database::Access::ReadWrite);
    // The script refers to the player as id 1, so it runs on an empty ledger only, and in one
    // transaction.
    if (ledger.number("select count(*) from players") == 0) ledger.transact([&] { ledger.runScript(kCrowd); });
    rig_.http.forwardTo = this;
}

standin::Options MoodyServer::makeOptions(Configuration configuration) {
    standin::Options options = rig::standInOptions(
        rig_.folder() / "standin", [this] { return std::chrono::system_clock::to_time_t(rig_.clock.wallTime()); });
    options.packagedDatabase = scratch_.path() / "served.db";
    writeConfiguration(configuration, options.packagedDatabase, dice_);
    return options;
}

void MoodyServer::send(engine::HttpRequest request, Completion completion) {
    engine::HttpResponse response{request.tag, mood_ != Mood::Down};
    if (response.succeeded) response.body = honestAnswer(request);
    if (mood_ == Mood::Nonsense) response.body = garbled(response.body, dice_);
    replies_.emplace(rig_.clock.steadyTime() + delay(), [=] { completion(response); });
}

void MoodyServer::deliver() {
    while (!replies_.empty() && replies_.begin()->first <= rig_.clock.steadyTime()) {
        // Taken out of the queue before it runs, because a completion may send again and so change
        // the queue. A request sent from here without delay is answered by this same loop.
        replies_.extract(replies_.begin()).mapped()();
    }
}

std::string MoodyServer::honestAnswer(const engine::HttpRequest& request) {
    if (request.url.find(standin::kAvatarPath) != std::string::npos) return avatar_;
    // Without a question mark find() gives npos, so the size is taken and the query is empty.
    const std::size_t mark = std::min(request.url.find('?'), request.url.size());
    const standin::Form form(request.body.empty() ? request.url.substr(mark).erase(0, 1) : request.body);
    const std::filesystem::path path = request.url.substr(0, mark);
    if (path.filename() == "access_token") return weChat_.accessToken(form).json();
    if (path.filename() == "userinfo") return weChat_.userInfo(form).json();
    return api_.answer(path.parent_path().filename(), form).json();
}

engine::Seconds MoodyServer::delay() {
    if (mood_ == Mood::Honest) return {};
    // Due times are drawn for each request, so a later one may overtake an earlier one.
    return engine::Seconds(dice_.between(0, mood_ == Mood::Nonsense ? 0.5 : dice_.among({2.0, 30.0})));
}

}  // namespace monkey
