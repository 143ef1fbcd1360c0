// The cast table. Names are the game's own; labels are stored framed.
#include <cstdio>
#include <cstring>

#include "frame/cast.h"

namespace vrkit {

namespace {

struct Member {
    const char* key;
    const char* label;
};

// Characters 21 to 38 (22 is the hero's animal companion).
constexpr Member kCharacters[] = {
    {"21", "【　アイネ　】"},   {"22", "【　モフ　】"},     {"23", "【　セリカ　】"},
    {"24", "【　ミルテ　】"},   {"25", "【　ノエラ　】"},   {"26", "【　カルナ　】"},
    {"27", "【　ユーリエ　】"}, {"28", "【　ティセ　】"},   {"29", "【　フィオ　】"},
    {"30", "【　ロゼッタ　】"}, {"31", "【　シェラ　】"},   {"32", "【　ガルド　】"},
    {"33", "【　ベルン　】"},   {"34", "【　オルガ　】"},   {"35", "【　ハンナ　】"},
    {"36", "【　ラーナ　】"},   {"37", "【　クレア　】"},   {"38", "【　イルマ　】"},
};

// In the order of Role.
constexpr Member kRoles[] = {
    {"hero", "【　アルト　】"},
    {"tavernMaster", "【　酒場の主人　】"},
    {"peddler", "【　行商人　】"},
    {"toolShopKeeper", "【　道具屋　】"},
    {"guard", "【　衛兵　】"},
    {"comment", "【　解説　】"},
    {"commentAlt", "【　ナレーション　】"},
    {"soundEffect", "【　効果音　】"},
    {"parameter", "【　パラメータ　】"},
    {"partyParameter", "【　パーティ　】"},
    {"doctor", "【　医者　】"},
    {"villageChief", "【　村長　】"},
};

constexpr int kFirstId = 21;
constexpr int kCharacterCount = sizeof kCharacters / sizeof kCharacters[0];

} // namespace

const char* cast(int id)
{
    return id >= kFirstId && id < kFirstId + kCharacterCount ? kCharacters[id - kFirstId].label : nullptr;
}

const char* cast(Role role) { return kRoles[static_cast<int>(role)].label; }

const char* castKey(const char* label)
{
    if (label == nullptr)
        return nullptr;
    for (const Member& m : kCharacters)
        if (std::strcmp(m.label, label) == 0)
            return m.key;
    for (const Member& m : kRoles)
        if (std::strcmp(m.label, label) == 0)
            return m.key;
    return nullptr;
}

} // namespace vrkit
