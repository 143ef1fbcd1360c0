// A stage for the start scenes' tests: it records every call with its
// values and the tick count, keeps the layers' positions, answers the
// selection wait and the CD from scripts, and can make each drawn frame
// cost time on the virtual clock (a slow machine).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32_types.h"
#include "stage.h"

namespace starttest {

struct StageCall {
    std::string op;
    std::vector<int> args;
    std::string file;  // the file or window name, when the call has one
    DWORD tick = 0;    // GetTickCount at the call
};

struct StageLog {
    std::vector<StageCall> calls;
    // Layer positions: setLayer, loadLayer and placeLayer set them, moveLayer adds.
    std::map<int, std::pair<int, int>> position;
    // Answers of waitSelection, in turn; then the exit button.
    std::deque<int> selections;
    // Answers of readTrackCount, in turn; then 1.
    std::deque<int> trackCounts;
    // Milliseconds each endUpdate costs.
    DWORD drawCost = 0;
    // Called after each recorded call.
    std::function<void(const StageCall&)> onCall;
    int stagesOpened = 0;

    void clear();
    // Calls of one operation (and, when given, first argument).
    std::vector<StageCall> of(const std::string& op) const;
    std::vector<StageCall> of(const std::string& op, int first) const;
    int count(const std::string& op) const { return static_cast<int>(of(op).size()); }
    // The tick of the CD's play call (the demo clock's start), 0 when none.
    DWORD clockStart() const;
    // Whether any call names the operation.
    bool has(const std::string& op) const { return count(op) > 0; }
};

// The one log every recording stage writes to.
StageLog& stageLog();

// Installs the recording stage as the scenes' stage while it lives.
class RecordingStageScope {
public:
    RecordingStageScope();
    ~RecordingStageScope();
    RecordingStageScope(const RecordingStageScope&) = delete;
    RecordingStageScope& operator=(const RecordingStageScope&) = delete;

private:
    StartStageFactory previous_;
};

}  // namespace starttest
