// A game folder that cannot be written, the way a user meets one: a user
// who may not write the folder. Root may write any folder whatever its mode,
// so under root the body runs in a child process as the user "nobody"
// (the folders it needs stay reachable and `writable` become that user's);
// any other user runs it in this process with the folder's write bits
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
