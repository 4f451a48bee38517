#pragma once

#include "Music/MusicHandler.h"

// What the song player reports to the facade: the song's position and the guide notes it plays.
using SongPlayerListener = MusicHandler::Listener;
