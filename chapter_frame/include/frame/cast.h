// The cast: the speaker labels, framed "【　" name "　】". The shared cast
// holds characters 21 to 38 by id and the roles that recur across chapters
// by name; a chapter's own speakers live in its folder, in a table it
// registers, so that castKey finds them too.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace vrkit {

enum class Role {
    hero,
    tavernMaster,
    peddler,
    toolShopKeeper,
    guard,
    comment,             // narration
    commentAlt,          // narration, the second form
    soundEffect,
    parameter,           // a gain or loss
    partyParameter,      // a change of the party
    womanAdventurer,     // the tavern's regular who sends the hero out
    catGirl,             // the cat-eared girl (party member 20)
    count                // not a role: how many there are
};

// The label of character `id` (21-38); null for any other id.
const char* cast(int id);
const char* cast(Role role);
// The hero's label: cast(Role::hero).
const char* hero();
// The tavern master's label: cast(Role::tavernMaster).
const char* tavernMaster();

// Character `id`'s name without the label's frame (21-38; null for any
// other id): the text of menus built at run time and of the comparisons
// made on their answers.
const char* castName(int id);

// A chapter's own speakers: a key for the trace tests and the framed
// label. A chapter's cast file registers its table once, before main:
//
//     const vrkit::CastRegistration kRegistered{kChapterCast};
//
// A registration lasts as long as its object: one made for a while (a
// test's) takes its table out again when it goes.
struct CastMember {
    const char* key;
    const char* label;
};
// True when the table was not registered yet and now is.
bool registerCast(std::span<const CastMember> members);
void unregisterCast(std::span<const CastMember> members);
class CastRegistration {
public:
    explicit CastRegistration(std::span<const CastMember> members)
        : members_(members), added_(registerCast(members))
    {
    }
    // Only the registration that added the table takes it out.
    ~CastRegistration()
    {
        if (added_)
            unregisterCast(members_);
    }
    CastRegistration(const CastRegistration&) = delete;
    CastRegistration& operator=(const CastRegistration&) = delete;

private:
    std::span<const CastMember> members_;
    bool added_;
};
// How many tables are registered now.
int castTablesRegistered();

// The cast's key of a label ("21" .. "38", "hero", "comment", ..., then the
// registered chapters' keys), or null for a label in no table. Used by the
// trace tests.
const char* castKey(const char* label);
// What would make castKey mislead a trace test: two keys that share one
// label (the trace would name the first), a table that found no room.
// Empty when the cast is sound.
std::vector<std::string> castProblems();

} // namespace vrkit
