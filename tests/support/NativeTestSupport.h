#pragma once

#include "EventLoopWait.h"
