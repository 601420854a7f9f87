-- The content database. The odd spellings are the names that the game's queries and the server use.

create table db_version (name text primary key, versionnum text);

create table chengyu_base (
    id integer primary key, name text not null unique, pinyin text, abbreviation text,
    derivation text, explanation text, example text
);

create table chengyu_words (word text primary key);

create table chengyu_level_item (
    id integer primary key, level_num integer, frist_chengyu text, seq_num integer, name text, name_split text,
    isvertical integer, fromrow integer, fromcol integer,
    connect_index integer default 0, connect_word text default '',
    sourcword_index integer, soruceword text, toword_index integer default 0,
    invisible_index integer, invisible_word text,
    chenyu_pinyin text, chenyu_descr text default '', status integer default 1
);
create unique index chengyu_level_item_by_level on chengyu_level_item (level_num, seq_num);

create table chengyucai_level (
    id integer primary key, resulttext text, resulttext_split text, imagename text,
    chenyu_pinyin text, chenyu_descr text, status integer default 1
);

-- The server replaces the rows of the tables below. Where it supplies the ids, only cash_config makes them a key,
-- so that a reply with repeated or missing ids loses no row.

create table app_config (
    id integer primary key, name text, cname text, startnum integer default 0, addnum integer default 0,
    removenum integer default 0, config_params text default '', app integer default 405, type integer,
    version_number text default '', remarks text default '', sortby integer, status integer default 1
);

create table grade_config (
    id integer, grade integer, grade_name text, grade_descr text, beginnum integer, endnum integer, sortby integer,
    status integer default 1, gold_coin integer, watch_video integer, config_params text default ''
);

create table cash_config (
    id integer primary key, price integer, price_name text, price_descr text, goldcoin integer, is_new integer,
    sortby integer, status integer default 1
);

create table honor_config (
    id integer, honor_no text, honor_name text, honor_descr text, honor_image text, level_type integer,
    level_num integer, sortby integer, status integer, gold_coin integer, config_params text
);

create table tasks_config (
    id integer, tasks_no text, tasks_name text, tasks_descr text, level_type integer, level_num integer,
    sortby integer, status integer, gold_coin integer, config_params text
);

create table friend_config (
    id integer, active_goldcoin integer, contribution_percent integer, share_desc text default '',
    income_desc text default '', active_desc text default '', config_params text default '',
    status integer default 1, scancode_desc text default ''
);
