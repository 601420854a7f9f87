#pragma once

namespace standin {

// A report must be booked within a frame, or a level report sent just after it would bring back the older balance:
// so commits go to the write-ahead log, and don't wait for the disk.
inline constexpr auto kLedgerSchema = R"(
pragma journal_mode = wal;
pragma synchronous = normal;
pragma foreign_keys = on;
pragma secure_delete = on;
pragma cache_size = -256;
begin;

create table if not exists players (
    -- Never used twice, since the game keeps head pictures under it.
    id integer primary key autoincrement,
    uuid text not null unique,
    -- Six digits, which differ for the first 900,000 ids.
    invitation_code text as (100000 + id * 386117 % 900000),
    is_new integer default 1,
    jl_level integer default 1, jl_passed integer default 0,
    cai_level integer default 1, cai_passed integer default 0,
    wx_openid text default '', wx_unionid text default '', wx_nickname text default '', wx_gender text default '',
    wx_avatarurl text default ''
);

create table if not exists coins (
    id integer primary key,
    player integer not null references players on delete cascade,
    goldcoin integer, levelid integer default 0, leveltype integer default 0, event_id integer default 0,
    event_name text, created_at text,
    income integer default 0,
    friend integer references players on delete set null
);
create index if not exists coins_by_player on coins (player, goldcoin);

create table if not exists signins (
    player integer not null references players on delete cascade,
    date text, day integer,
    primary key (player, date)
);

create table if not exists draws (
    id integer primary key,
    player integer not null references players on delete cascade,
    luck_type integer, award_type integer, award_value integer, created_at text
);

create table if not exists feedback (
    player integer not null references players on delete cascade,
    title text, context text, created_at text
);

create table if not exists withdrawals (
    id integer primary key,
    player integer not null references players on delete cascade,
    cash_config_id integer, price integer, price_name text, price_descr text, goldcoin integer, is_new integer,
    created_at text
);

create table if not exists invitations (
    friend integer primary key references players on delete cascade,
    inviter integer not null references players on delete cascade,
    created_at text, lastupd_time text, active_time text
);

-- A player as others see them. Playing a mode again from its first level costs no place in the rankings.
create temporary view standings as
select id, wx_avatarurl, wx_gender,
       iif(wx_nickname = '', '玩家' || invitation_code, wx_nickname) as wx_nickname,
       max(jl_level, jl_passed) as jl_levelid,
       max(cai_level, cai_passed) as cai_levelid,
       (select coalesce(sum(goldcoin), 0) from coins where player = players.id) as gold_coin_total
from players;

commit;
)";

}  // namespace standin
