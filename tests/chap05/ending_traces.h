// The endings' expected traces (trace notation of the scene-test kit),
// run on a fresh rig with map jumps on: endings 0 to 9 by number, ending 4
// with and without character 31's passage, ending 7 in both wordings.
#pragma once

#include <string>

namespace chap05test {

extern const char kEnding0Trace[];
extern const char kEnding1Trace[];
extern const char kEnding2Trace[];
extern const char kEnding3Trace[];
extern const char kEnding5Trace[];
extern const char kEnding6Trace[];
extern const char kEnding8Trace[];
extern const char kEnding9Trace[];
// Built on first use, so that tables of other files may hold them.
const std::string& ending4(bool with31);
const std::string& ending7(bool firstWording);

} // namespace chap05test
