/*
 * Keeps the System an OS object belongs to, without owning it.
 */
#pragma once

#include "livecount.h"

namespace Fensterkit {

class System;

class OSPrivate
{
public:
    explicit OSPrivate(System *system)
        : system(system)
    {
    }

    Internal::LiveToken token;
    System *system;
};

} // namespace Fensterkit
