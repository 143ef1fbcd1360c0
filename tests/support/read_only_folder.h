// A game folder that cannot be written, the way a user meets one: a user
// who may not write the folder. The body runs in a child process, so what
// the platform remembers of the folder stays there. Root may write any
// folder whatever its mode, so under root the child runs as the user
// "nobody" (the folders it needs stay reachable and `writable` become that
// user's); any other user's child runs with the folder's write bits
// removed, and they are put back afterwards.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vrtest {

// True when `body` ran and no test assertion in it failed.
bool withReadOnlyFolder(const std::string& folder, const std::vector<std::string>& writable,
                        const std::function<void()>& body);

} // namespace vrtest
