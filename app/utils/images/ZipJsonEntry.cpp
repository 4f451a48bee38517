/*
 * Opens the archive in memory, walks its entries in index order and returns the first match whole,
 * or none as soon as opening or reading that match fails; the two closers release the entry and
 * then the archive on each way out.
 */
#include "ZipJsonEntry.h"

#include <zip.h>

#include <memory>

namespace {

struct ArchiveCloser
{
    // Discarded, not closed, as there are no changes to write back.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser
{
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

bool isJsonName(const char* name)
{
    const std::string text = name != nullptr ? name : "";
    // The size must exceed 5, so a bare ".json" does not count while "a.json" does; the comparison
    // is case-sensitive.
    return text.size() > 5 && text.compare(text.size() - 5, 5, ".json") == 0;
}

} // namespace

std::optional<std::string> zipJsonEntry(const QByteArray& zipBytes)
{
    if (zipBytes.isEmpty())
        return std::nullopt;
    zip_error_t error;
    zip_error_init(&error);
    // The source reads the caller's bytes in place; the archive owns the source once opened.
    zip_source_t* source = zip_source_buffer_create(zipBytes.constData(), zip_uint64_t(zipBytes.size()), 0, &error);
    if (source == nullptr)
    {
        zip_error_fini(&error);
        return std::nullopt;
    }
    std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open_from_source(source, ZIP_RDONLY, &error));
    zip_error_fini(&error);
    if (!archive)
    {
        // A failed open leaves the source in our hands.
        zip_source_free(source);
        return std::nullopt;
    }
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    for (zip_int64_t index = 0; index < count; ++index)
    {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) != 0 || !isJsonName(stat.name)
            || (stat.valid & ZIP_STAT_SIZE) == 0)
            continue;
        std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive.get(), zip_uint64_t(index), 0));
        if (!entry)
            return std::nullopt;
        std::string text(size_t(stat.size), '\0');
        zip_uint64_t filled = 0;
        // One read may deliver less than asked: of 10 bytes, 6 may come first and 4 next. Zero
        // before the end means the entry is cut short.
        while (filled < stat.size)
        {
            const zip_int64_t got = zip_fread(entry.get(), text.data() + filled, stat.size - filled);
            if (got <= 0)
                return std::nullopt;
            filled += zip_uint64_t(got);
        }
        return text;
    }
    return std::nullopt;
}
