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
    comment,        // narration
    commentAlt,     // narration, the second form
    soundEffect,
    parameter,      // a gain or loss
    partyParameter, // a change of the party
    doctor,         // the town doctor of chapter 1's scenario 5
    villageChief    // the chief of the village of chapter 1's scenario 6
};

// The label of character `id` (21-38); null for any other id.
const char* cast(int id);
const char* cast(Role role);

// The cast's key of a label ("21" .. "38", "hero", "comment", ...), or null
// for a label not in the table. Used by the trace tests.
const char* castKey(const char* label);

} // namespace vrkit
