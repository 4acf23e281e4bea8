// The filter strings of the file dialogs.
#include "platform/ui/commdlg/FileFilter.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Entry {
    const char* description;
    std::vector<CString> patterns;
};

TEST(FileFilterTest, EntriesOfTheClassLibrarysFilterStrings)
{
    const struct {
        const char* filter;
        std::vector<Entry> entries;
    } cases[] = {
        {"Prosjekt (*.vqb)|*.vqb|Alle filer (*.*)|*.*||",
         {{"Prosjekt (*.vqb)", {"*.vqb"}}, {"Alle filer (*.*)", {"*.*"}}}},
        // Several patterns of one entry, blanks around them.
        {"Dokument|*.qvh; *.qvb|", {{"Dokument", {"*.qvh", "*.qvb"}}}},
        // Without the final "||", and without any final bar.
        {"A|*.a|B|*.b", {{"A", {"*.a"}}, {"B", {"*.b"}}}},
        // An entry without patterns is left out; the next one stays.
        {"Tom||B|*.b||", {}},
        {"Tom|;|B|*.b||", {{"B", {"*.b"}}}},
        // A description without its patterns at the end.
        {"A|*.a|B", {{"A", {"*.a"}}}},
        // Everything after "||" is ignored.
        {"A|*.a||B|*.b||", {{"A", {"*.a"}}}},
        {"", {}},
        {"|", {}},
        {nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.filter ? c.filter : "null");
        const std::vector<CFileFilter> filters = ParseFileFilter(c.filter);
        ASSERT_EQ(filters.size(), c.entries.size());
        for (std::size_t n = 0; n < filters.size(); ++n) {
            EXPECT_EQ(filters[n].description, c.entries[n].description);
            EXPECT_EQ(filters[n].patterns, c.entries[n].patterns);
        }
    }
}

} // namespace
