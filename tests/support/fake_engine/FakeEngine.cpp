#include "FakeEngine.h"

namespace fake_engine {
void reset() {}
}
