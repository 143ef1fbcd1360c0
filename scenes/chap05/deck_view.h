// The deck view: "layerView" as the aircraft's deck (layers 3 to 8: two
// scrolling skies, the bobbing deck with its actors and foreground, the
// screen frame) with the viewport's frame thread running the deck
// animation; and the deck event view (layers 9 to 15 and the print areas
// of the event view's two message windows), taken down and built again
// around each animation step. All on the scenario thread.
#pragma once

class DeckAnimation;
class VrScenario;

// Builds the stage, draws actor 0 in pose 8 at (x, y), registers the deck's
// frame callback and starts the frame thread at 50 ms a frame; hides
// "layerViewStatus" and the main view.
void openDeckView(VrScenario* c, DeckAnimation* deck, int x, int y);
// Clears the frame callback, stops the frame thread, clears layers 8 to 3
// and shows the main view and "layerViewStatus" again.
void closeDeckView(VrScenario* c);
// The frame thread of "layerView": stopped (waiting for it to end), or
// started at 50 ms a frame unless it runs. The argument is not read.
void stopDeckFrames(void* unused);
void startDeckFrames(void* unused);
// Unless keepViews: the deck event view down, the step, the view back.
void playDeckStep(VrScenario* c, DeckAnimation* deck, int step, int keepViews);

// Nothing while REG_DECK_VIEW_SET is 1.
void openDeckEventView(VrScenario* c);
void closeDeckEventView(VrScenario* c);
// The message window on screen (REG_MESSAGE_WINDOW 1 or 2) slides out, or
// with SYSREG_DECK_FLAG set goes off screen at once, and is hidden;
// REG_MESSAGE_WINDOW := 0.
void slideOutMessageWindow(VrScenario* c);
// Removes each named object in turn, up to the null.
void removeObjects(VrScenario* c, const char* first, ...);
