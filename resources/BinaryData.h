#pragma once

// The host's embedded drum samples and metronome clicks: complete FLAC files compiled into the program.
namespace BinaryData {

// The bytes of the resource with that name and their count; null and 0 for an unknown, empty or null
// name. Reads constant data only, so any thread may call it.
const char* getNamedResource(const char* resourceNameUTF8, int& dataSizeInBytes);

// Every resource name, for tools that walk them all.
extern const char* const* namedResourceList;
extern const int namedResourceListSize;

} // namespace BinaryData
