// The cast: the speaker labels every library shares, framed "【　" name
// "　】". Characters by id (21 to 38), the recurring roles by name.
#pragma once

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
    elfChief,
    thiefBoss,
    countess,            // the noblewoman of the music festival
    doctor,              // the town doctor of chapter 1's scenario 5
    villageChief,        // the chief of the village of chapter 1's scenario 6
    innkeeper,           // the guide's father, at the inn of chapter 1's scenario 7
    innkeeperWife,       // the guide's mother, at the same inn
    gemShopKeeper,       // the item shop of the neighbouring capital (chapter 1's scenario 12)
    rivalCustomer,       // the customer who bids against the hero there
    shill,               // the same man, found out as the shopkeeper's shill
    gemShopKeeperVoice,  // the shopkeeper heard from another room
    shillVoice,          // the shill heard from another room
    merchant,            // the merchant of chapter 1's scenario 3, by his name
    elderSister,         // character 24's elder sister
    catGirl,             // the cat-eared girl of chapter 1's scenario 4 (party member 20)
    count                // not a role: how many there are
};

// The label of character `id` (21-38); null for any other id.
const char* cast(int id);
const char* cast(Role role);

// The cast's key of a label ("21" .. "38", "hero", "comment", ...), or null
// for a label not in the table. Used by the trace tests.
const char* castKey(const char* label);

} // namespace vrkit
