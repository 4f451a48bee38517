/*
 * Gathers what is posted through target, so that a test can wait for a number of messages and then
 * compare their names or contents.
 */
#pragma once

#include "Interop/EngineMessageTarget.h"
#include "NativeTestSupport.h"
#include "NativeValue.h"
#include "PortRegistry.h"
#include "ReceivePort.h"

#include <string>
#include <vector>

// A receive port of the process's registry that keeps every message it gets, and a message target for it.
class RecordingPort
{
public:
    RecordingPort()
        : port(*tambrix::PortRegistry::api(), [this](const tambrix::NativeValue& message) {
              messages.push_back(message.as<tambrix::NativeValue::Array>());
          })
    {
        target.initialise(tambrix::PortRegistry::api());
        target.setPort(port.id());
    }

    // More than count messages also pass; a test that forbids extras runs the loop a little longer
    // afterwards.
    bool waitFor(size_t count) { return tambrix::test::runMainLoopUntil([&] { return messages.size() >= count; }); }

    std::vector<std::string> names() const
    {
        std::vector<std::string> result;
        for (const auto& message : messages)
            result.push_back(message.empty() ? "" : message.front().as<std::string>());
        return result;
    }

    // Declared ahead of port, so it exists before the callback can fill it and outlives the port.
    std::vector<tambrix::NativeValue::Array> messages;
    tambrix::ReceivePort port;
    EngineMessageTarget target;
};
