// The people of scenarios 10 and 11 who appear nowhere else: the village
// item shop of the lottery, its customers, and the manor of character 37's
// family. Each is registered with its key, so the trace tests name them.
#pragma once

namespace cast02s10 {

// Scenario 10, the lottery.
extern const char kShopKeeper[];     // the keeper of the village item shop
extern const char kCustomer[];       // the customer who buys ten medicines
extern const char kLuckyCustomer[];  // the shill while he poses as a customer
extern const char kShill[];          // the same man once he is found out
// Scenario 11, the manor.
extern const char kMaid[];
extern const char kLadyVoice[];      // character 37's mother before she is named
extern const char kLady[];           // character 37's mother

} // namespace cast02s10
