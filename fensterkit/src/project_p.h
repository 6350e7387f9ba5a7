/*
 * Keeps the System a Project object belongs to, without owning it.
 */
#pragma once

#include "livecount.h"

namespace Fensterkit {

class System;

class ProjectPrivate
{
public:
    explicit ProjectPrivate(System *system)
        : system(system)
    {
    }

    Internal::LiveToken token;
    System *system;
};

} // namespace Fensterkit
