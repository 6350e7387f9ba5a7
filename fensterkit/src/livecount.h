#pragma once

namespace Fensterkit::Internal {

// Counts the library's live objects so that DllCanUnloadNow can answer. Every exported
// object holds one LiveToken for its lifetime.
class LiveToken
{
public:
    LiveToken();
    ~LiveToken();
    LiveToken(const LiveToken &) = delete;
    LiveToken &operator=(const LiveToken &) = delete;

    static int liveObjects();
};

} // namespace Fensterkit::Internal
