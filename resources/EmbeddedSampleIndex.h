#pragma once

// The table that the sample generator writes beside the embedded blob: one row per sample, sorted by the
// hash of its name.
struct EmbeddedSampleEntry
{
    int hash;
    const char* name;
    int offset;  // into tambrix_embedded_samples
    int size;
};

extern const EmbeddedSampleEntry embeddedSampleEntries[];
extern const int embeddedSampleEntryCount;
// the names in the catalogue's order
extern const char* const embeddedSampleNames[];

extern "C" const unsigned char tambrix_embedded_samples[];
