#pragma once

#include <string>
#include <vector>

// Rows of the packaged tables. Fields bear their columns' names, and id 0 means that there was no such row.
namespace cizora {

/// One idiom of a crossword level. Rows, columns and positions count from 1.
struct ChengyuLevelItemInfo {
    int id = 0;
    int level_num = 0;
    std::string frist_chengyu;
    int seq_num = 0;
    std::string name;
    std::string name_split;  ///< The characters, joined by "|".
    int isvertical = 0;
    int fromrow = 0;
    int fromcol = 0;
    int connect_index = 0;
    std::string connect_word;
    int sourcword_index = 0;  ///< A position left blank.
    std::string soruceword;
    int toword_index = 0;
    int invisible_index = 0;  ///< Another position left blank.
    std::string invisible_word;
    std::string chenyu_pinyin;
    std::string chenyu_descr;
    int status = 0;
};
using ChengyuLevelItemList = std::vector<ChengyuLevelItemInfo>;

/// One picture level.
struct ChengyucaiLevelInfo {
    int id = 0;
    std::string imagename;
    std::string resulttext;
    std::string resulttext_split;  ///< The answer's characters, joined by "|".
    std::string chenyu_pinyin;
    std::string chenyu_descr;
    int status = 0;
};

/// One dictionary entry.
struct ChengyuBaseInfo {
    int id = 0;
    std::string name;
    std::string pinyin;
    std::string abbreviation;
    std::string derivation;
    std::string explanation;
    std::string example;
};

}  // namespace cizora
