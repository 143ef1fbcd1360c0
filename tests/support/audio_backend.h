// The audio back end for the length of a test: the one the test asks for
// (or, made without one, whichever the test goes on to select), and the one
// in use before it again when the object goes.
#pragma once

#include "platform/audio.h"

namespace vrtest {

class AudioBackendScope {
public:
    AudioBackendScope() : before_(platform::audio::currentBackend()) {}
    explicit AudioBackendScope(platform::audio::Backend backend) : AudioBackendScope()
    {
        platform::audio::selectBackend(backend);
    }
    ~AudioBackendScope() { platform::audio::selectBackend(before_); }
    AudioBackendScope(const AudioBackendScope&) = delete;
    AudioBackendScope& operator=(const AudioBackendScope&) = delete;

private:
    platform::audio::Backend before_;
};

} // namespace vrtest
