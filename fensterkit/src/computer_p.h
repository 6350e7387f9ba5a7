/*
 * Holds a Computer's live-object token and a System pointer it does not own.
 */
#pragma once

#include "livecount.h"

namespace Fensterkit {

class System;

class ComputerPrivate
{
public:
    explicit ComputerPrivate(System *system)
        : system(system)
    {
    }

    Internal::LiveToken token;
    System *system;
};

} // namespace Fensterkit
