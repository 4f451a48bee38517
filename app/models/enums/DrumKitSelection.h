#pragma once

// How far a kit switch has come: `preLoading` from the start of a load until the kit is handed to the
// engine, `loading` until the engine has loaded every sample, then `loaded` again.
enum class DrumKitSelection
{
    loaded,
    preLoading,
    loading,
};
