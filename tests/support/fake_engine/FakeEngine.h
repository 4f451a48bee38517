#pragma once

// The fake engine's record of the exported functions called by the application under test.
namespace fake_engine {
void reset();
}
