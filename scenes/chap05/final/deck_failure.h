// What a deck scene does when anything leaves it while its deck view may
// be open: the layer view stops drawing, its frame callback is cleared and
// its frame thread stopped, and only then the deck animation goes, since
// the callback works on that object. The scene throws the exception on.
#pragma once

#include <optional>

#include "deck_animation.h"

void stopDeckAfterFailure(std::optional<DeckAnimation>& deck);
