#pragma once

#include "NativeMessaging.h"
#include "NativeValue.h"

#include <cstdint>
#include <string>
#include <vector>

// The fake engine's record of the exported functions called by the application under test. Texts and
// buffers are copied into the record and freed, as the engine does; a null pointer is recorded as null.
namespace fake_engine {

struct Call
{
    std::string name;
    std::vector<tambrix::NativeValue> arguments;

    bool operator==(const Call&) const = default;
};

void reset();
const std::vector<Call>& calls();
std::vector<std::string> callNames();

// What InitializeEngineApi answers (0 unless told otherwise).
void setInitializeResult(intptr_t result);
const TambrixNativeApi* nativeApi();
int64_t messagePort();

// Posts a message to the application's receive port through the table it handed over.
bool postToApplication(const tambrix::NativeValue& message);
bool postSetupComplete();

} // namespace fake_engine
