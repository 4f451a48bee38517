#include "services/media/MpvLibrary.h"

#include <gtest/gtest.h>

namespace {

// The application opens the video library by its file name; every function it finds there must be the one
// this test program was linked with, or the name points at another library than the headers describe.
TEST(MpvLibraryTest, OpensTheLibraryTheHeadersDescribe)
{
    const MpvLibrary* library = MpvLibrary::get();
    ASSERT_NE(library, nullptr) << MpvLibrary::fileName();
    EXPECT_TRUE(MpvLibrary::isLoaded());
#define TAMBRIX_EXPECT_LINKED(name) EXPECT_EQ(library->name, &::mpv_##name) << "mpv_" #name;
    TAMBRIX_MPV_FUNCTIONS(TAMBRIX_EXPECT_LINKED)
#undef TAMBRIX_EXPECT_LINKED
    EXPECT_EQ(MpvLibrary::get(), library) << "loaded once";
}

} // namespace
