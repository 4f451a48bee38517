#pragma once

// The account server the client talks to.
enum class Environment
{
    production,
    staging,
};
