/*
 * Counts live tokens in one atomic integer, so threads can create and destroy objects without
 * losing counts.
 */
#include "livecount.h"

#include <atomic>

namespace Fensterkit::Internal {

namespace {
std::atomic<int> s_live{0};
}

LiveToken::LiveToken()
{
    ++s_live;
}

LiveToken::~LiveToken()
{
    --s_live;
}

int LiveToken::liveObjects()
{
    return s_live.load();
}

} // namespace Fensterkit::Internal
