#include "ConnectivityMonitor.h"
