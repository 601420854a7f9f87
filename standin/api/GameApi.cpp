/*
 * Carries out one named operation at a time: it looks the name up, checks the form's signature,
 * finds or makes the device's player and runs the operation in a ledger transaction. Exceptions
 * end in `answer`, which turns them into failure replies. Reports that meet an unwritable ledger
 * wait in `unstored_`, and each later request must first store them, in their order of arrival,
 * before it gets its own turn. The mutex guards that queue and the transactions.
 */
#include "standin/api/GameApi.h"

#include "engine/core/Log.h"
#include "standin/api/Operations.h"
#include "standin/api/Schema.h"
#include "standin/wechat/Avatar.h"

namespace standin {
namespace {

using Access = engine::Database::Access;

// A new operation needs its function and the exact set of names its request signs, or the
// signature check refuses it.
struct Operation {
    Reply (*run)(const Call&);
    /// Besides "app" and "uuid", which every request signs.
    std::set<std::string> signedNames;
};

// By the last step of the path. Kept apart from the game's own table on purpose: each checks the other.
const std::map<std::string, Operation> kOperations{
    {"saveUserInfo", {saveUserInfo, {"type"}}},
    {"saveUserAllPsss", {saveUserAllPass, {"userid", "type"}}},
    {"basedata", {baseData, {"version_number"}}},
    {"bindWxUser", {bindWxUser, {"userid", "type", "wx_openid", "wx_unionid"}}},
    {"cancelAccount", {cancelAccount, {"type"}}},
    {"getRanking", {getRanking, {"userid", "ranktype"}}},
    {"saveGoldCoin", {saveGoldCoin, {"userid", "goldcoin", "levelid", "leveltype", "event_id", "ts"}}},
    {"getGoldcoinRecord", {getGoldcoinRecord, {"userid"}}},
    {"saveSignin", {saveSignin, {"userid", "type", "signin_value", "last_signin_timer", "ts"}}},
    {"saveLuckDraw", {saveLuckDraw, {"userid", "type", "luck_type", "award_type", "award_value", "ts"}}},
    {"getLuckDrawRecord", {getLuckDrawRecord, {"userid"}}},
    {"getLuckDrawNotice", {getLuckDrawNotice, {"userid"}}},
    {"saveFeedBack", {saveFeedBack, {"userid", "type", "ts"}}},
    {"applyCash", {applyCash, {"userid", "wx_unionid", "wx_openid", "price", "is_new", "ts"}}},
    {"getCashRecord", {getCashRecord, {"userid"}}},
    {"getCashNotice", {getCashNotice, {"userid"}}},
    {"saveInvitationV2", {saveInvitation, {"userid", "type", "invitation_code", "ts"}}},
    {"getFriendIncome", {getFriendIncome, {"userid"}}},
    {"getFriendRecord", {getFriendRecord, {"userid"}}},
    {"getFriendGoldCoinRecord", {getFriendGoldCoinRecord, {"userid"}}},
};

// They tell of what has already happened in the game.
const std::set<std::string> kReports{"saveGoldCoin", "saveUserAllPsss", "saveSignin", "saveLuckDraw"};

const Operation& verified(const std::string& name, const Form& form, const std::string& key) {
    const auto found = kOperations.find(name);
    if (found == kOperations.end()) throw Refusal("未知的请求");
    // A copy, since the table is constant. For "getRanking" the names become app, ranktype, userid
    // and uuid.
    auto names = found->second.signedNames;
    names.insert({"app", "uuid"});
    if (!form.isSigned(names, key)) throw Refusal("签名错误");
    return found->second;
}

Reply failure(const std::string& reason) {
    return {.fields = {{"code", "fail"}, {"errMsg", reason}}};
}

std::filesystem::path ledgerIn(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    return folder / "standin.db";
}

}  // namespace

GameApi::GameApi(const Options& options, std::string origin)
    : options_(options),
      origin_(std::move(origin)),
      config_(options.packagedDatabase, Access::ReadOnly),
      ledger_(ledgerIn(options.dataFolder), Access::Create) {
    // Runs at every start, so the schema script has to be harmless on a ledger that already has
    // its tables and players.
    ledger_.runScript(kLedgerSchema);
    // The port may have changed since the last run.
    ledger_.run("update players set wx_avatarurl = ? || wx_openid where wx_openid <> ''", {origin_ + kAvatarPath});
}

GameApi::~GameApi() {
    // The last chance to store waiting reports. The exception must not leave the destructor, which
    // would end the program.
    try {
        catchUp();
    } catch (const std::runtime_error& error) {
        // The count includes the report that just failed, as `catchUp` removes one only after it
        // is done with it.
        engine::log("stand-in: {} report(s) are lost: {}", unstored_.size(), error.what());
    }
}

Reply GameApi::answer(const std::string& operation, const Form& form) {
    try {
        return carryOut(operation, form);
    } catch (const Refusal& refusal) {
        // A refusal's text goes to the player as it is. Other errors are logged, and the player
        // gets a general message without the details.
        return failure(refusal.what());
    } catch (const std::runtime_error& error) {
        engine::log("stand-in: {} failed: {}", operation, error.what());
        return failure("记录无法保存");
    }
}

Reply GameApi::carryOut(const std::string& operation, const Form& form) {
    // Checked and timed before the lock, so a bad signature never touches the ledger and a request
    // that waits keeps its arrival time. The form is copied, because a queued report outlives the
    // HTTP request.
    const Request request{verified(operation, form, options_.signKey).run, form, options_.now()};
    const std::scoped_lock lock(mutex_);
    try {
        catchUp();
        return transact(request);
    } catch (const Store::Unwritable&) {
        // Also reached when `catchUp` fails on an older report. If A is waiting and B arrives
        // while the disk is still full, B goes behind A and the order holds.
        if (kReports.contains(operation)) unstored_.push_back(request);
        throw;
    }
}

Reply GameApi::transact(const Request& request) {
    Reply reply;
    ledger_.transact([&] {
        // The player is looked up inside the transaction, so a refused first request doesn't leave
        // a new account behind.
        reply =
            request.run({request.form, ledger_, config_, origin_, playerOn(request.form.text("uuid")), request.time});
    });
    // Set only once the commit has succeeded; a failed commit throws past this line.
    reply.fields["code"] = "success";
    return reply;
}

void GameApi::catchUp() {
    // An entry is removed only after it was stored or refused. Any other failure leaves the loop
    // with the entry still at the front, to be tried again by the next request.
    for (; !unstored_.empty(); unstored_.pop_front()) {
        try {
            transact(unstored_.front());
        } catch (const Refusal& refusal) {
            // Dropped after this, because a refused report left in the queue would hold up every
            // request behind it.
            engine::log("stand-in: a delayed report was refused: {}", refusal.what());
        }
    }
}

// The device names the account, whichever request comes first: coins won before the game has heard its user id count.
std::int64_t GameApi::playerOn(const std::string& device) {
    if (device.empty()) throw Refusal("缺少设备标识");
    // 0 stands for "no such player", as `number` returns it when there is no row.
    const auto known = ledger_.number("select id from players where uuid = ?", {device});
    return known != 0 ? known : ledger_.number("insert into players (uuid) values (?) returning id", {device});
}

}  // namespace standin
