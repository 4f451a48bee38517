#include "BinaryData.h"

#include "EmbeddedSampleIndex.h"
#include "catalogue/SampleCatalogue.h"

#include <algorithm>
#include <cstring>

namespace BinaryData {

const char* const* namedResourceList = embeddedSampleNames;
const int namedResourceListSize = embeddedSampleEntryCount;

const char* getNamedResource(const char* resourceNameUTF8, int& dataSizeInBytes)
{
    dataSizeInBytes = 0;
    if (resourceNameUTF8 == nullptr || *resourceNameUTF8 == 0)
        return nullptr;

    const int hash = SampleCatalogue::nameHash(resourceNameUTF8);
    const EmbeddedSampleEntry* end = embeddedSampleEntries + embeddedSampleEntryCount;
    const EmbeddedSampleEntry* entry = std::lower_bound(
        embeddedSampleEntries, end, hash, [](const EmbeddedSampleEntry& e, int h) { return e.hash < h; });
    // The hash finds the entry; the name is compared as well, so that a different name with the same hash
    // is not taken for it.
    if (entry == end || entry->hash != hash || std::strcmp(entry->name, resourceNameUTF8) != 0)
        return nullptr;

    dataSizeInBytes = entry->size;
    return reinterpret_cast<const char*>(tambrix_embedded_samples + entry->offset);
}

} // namespace BinaryData
