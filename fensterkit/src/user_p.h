/*
 * Holds the state of a User; the System is pointed to, not owned.
 */
#pragma once

#include "livecount.h"

namespace Fensterkit {

class System;

class UserPrivate
{
public:
    explicit UserPrivate(System *system)
        : system(system)
    {
    }

    Internal::LiveToken token;
    System *system;
};

} // namespace Fensterkit
