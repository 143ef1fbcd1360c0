// The shared cast table and the chapters' registered tables. Names are the
// game's own; labels are stored framed.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "frame/cast.h"

namespace vrkit {

namespace {

// Characters 21 to 38 (22 is the hero's animal companion).
constexpr CastMember kCharacters[] = {
    {"21", "【　アイネ　】"},   {"22", "【　モフ　】"},     {"23", "【　セリカ　】"},
    {"24", "【　ミルテ　】"},   {"25", "【　ノエラ　】"},   {"26", "【　カルナ　】"},
    {"27", "【　ユーリエ　】"}, {"28", "【　ティセ　】"},   {"29", "【　フィオ　】"},
    {"30", "【　ロゼッタ　】"}, {"31", "【　シェラ　】"},   {"32", "【　ガルド　】"},
    {"33", "【　ベルン　】"},   {"34", "【　オルガ　】"},   {"35", "【　ハンナ　】"},
    {"36", "【　ラーナ　】"},   {"37", "【　クレア　】"},   {"38", "【　イルマ　】"},
};

// In the order of Role.
constexpr CastMember kRoles[] = {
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
    {"womanAdventurer", "【　女冒険者　】"},
    {"catGirl", "【　ネコ耳娘　】"},
};

// The build fails unless kRoles has exactly one entry for each Role.
static_assert(sizeof kRoles / sizeof kRoles[0] == static_cast<std::size_t>(Role::count),
              "one label a role, in the order of Role");

// Ids run from 21 up to 21 + kCharacterCount - 1; id 25 maps to index 4.
constexpr int kFirstId = 21;
constexpr int kCharacterCount = sizeof kCharacters / sizeof kCharacters[0];

// The chapters' tables: filled before main by their registrations, so the
// store is constant-initialised and never depends on the order in which
// the libraries' static objects are made.
constexpr int kMaxTables = 16;
// Spans and counts are constinit, so registrations made by other libraries' static initialisers
// always find zeroed storage.
constinit std::span<const CastMember> registered[kMaxTables] = {};
constinit int registeredCount = 0;
// Counts only tables refused for lack of room; duplicates refused by registerCast are not counted.
constinit int tablesWithoutRoom = 0;

// A linear search comparing label bytes, where the first match wins.
const char* keyIn(std::span<const CastMember> table, const char* label)
{
    for (const CastMember& m : table)
        if (std::strcmp(m.label, label) == 0)
            return m.key;
    return nullptr;
}

} // namespace

const char* cast(int id)
{
    // Out-of-range ids give null; cast(21) returns kCharacters[0].label.
    return id >= kFirstId && id < kFirstId + kCharacterCount ? kCharacters[id - kFirstId].label : nullptr;
}

// There is no range check; role must be below Role::count.
const char* cast(Role role) { return kRoles[static_cast<int>(role)].label; }

const char* hero() { return cast(Role::hero); }

const char* tavernMaster() { return cast(Role::tavernMaster); }

const char* castName(int id)
{
    // The frame's two parts, in the same code page as the labels.
    static const std::size_t open = std::strlen("【　");
    static const std::size_t close = std::strlen("　】");
    // The stripped names are built once, on the first call, and live as long as the program, so
    // the returned pointers stay valid.
    static const std::string* const names = [] {
        static std::string table[kCharacterCount];
        for (int i = 0; i < kCharacterCount; ++i) {
            const std::string label = kCharacters[i].label;
            // The frame is cut by byte length alone; each label must begin with the opening part
            // and end with the closing part.
            table[i] = label.substr(open, label.size() - open - close);
        }
        return table;
    }();
    return id >= kFirstId && id < kFirstId + kCharacterCount ? names[id - kFirstId].c_str() : nullptr;
}

bool registerCast(std::span<const CastMember> members)
{
    // Tables are identified by address, so a repeat registration returns false. Two equal tables
    // at different addresses are both kept.
    for (int i = 0; i < registeredCount; ++i)
        if (registered[i].data() == members.data())
            return false;
    if (registeredCount < kMaxTables) {
        registered[registeredCount++] = members;
        return true;
    }
    ++tablesWithoutRoom;
    return false;
}

void unregisterCast(std::span<const CastMember> members)
{
    for (int i = 0; i < registeredCount; ++i)
        if (registered[i].data() == members.data()) {
            // Later entries shift down, keeping registration order, which sets castKey's search
            // order.
            std::copy(registered + i + 1, registered + registeredCount, registered + i);
            // The freed last slot is reset to an empty span.
            registered[--registeredCount] = {};
            return;
        }
}

int castTablesRegistered() { return registeredCount; }

std::vector<std::string> castProblems()
{
    std::vector<std::string> problems;
    if (tablesWithoutRoom > 0)
        problems.push_back(std::to_string(tablesWithoutRoom) + " cast tables found no room");
    std::vector<CastMember> all(std::begin(kCharacters), std::end(kCharacters));
    all.insert(all.end(), std::begin(kRoles), std::end(kRoles));
    for (int i = 0; i < registeredCount; ++i)
        all.insert(all.end(), registered[i].begin(), registered[i].end());
    // Every pair is compared once. The same label under two different keys is reported, but a
    // label repeated under the same key is not, and a label shared by three keys gives three
    // reports.
    for (std::size_t i = 0; i < all.size(); ++i)
        for (std::size_t j = i + 1; j < all.size(); ++j)
            if (std::strcmp(all[i].label, all[j].label) == 0 && std::strcmp(all[i].key, all[j].key) != 0)
                problems.push_back(std::string("keys ") + all[i].key + " and " + all[j].key + " share a label");
    return problems;
}

const char* castKey(const char* label)
{
    // A null label gives null.
    if (label == nullptr)
        return nullptr;
    // Lookup order is characters, then roles, then registered tables in order. The first match
    // wins, so a chapter table cannot override a shared label.
    if (const char* key = keyIn(kCharacters, label))
        return key;
    if (const char* key = keyIn(kRoles, label))
        return key;
    for (int i = 0; i < registeredCount; ++i)
        if (const char* key = keyIn(registered[i], label))
            return key;
    return nullptr;
}

} // namespace vrkit
