/*
 * Tracks 700 events of about 4 KB, some 2.8 MB in all, and checks that the file stays within its
 * cap while what remains is an unbroken run ending with the latest event.
 */
#include "platform/stand_ins/analytics_file.h"

#include <filesystem>

#include "engine/core/text_parsing.h"
#include "support/engine_test.h"

namespace orbwright {
namespace {

using platform::AnalyticsFile;
using AnalyticsFileTest = EngineTest;

TEST_F(AnalyticsFileTest, StaysUnderItsCapAndKeepsTheNewestLinesWhole) {
    constexpr int kEvents = 700;
    const platform::TemporaryFolder folder;
    AnalyticsFile analytics(folder.Path());
    // The newline has to be escaped in the JSON, or one event would span two lines.
    const std::string filler = "two\nlines" + std::string(4000, 'x');
    for (int number = 1; number <= kEvents; ++number) {
        analytics.Track(AnalyticsSink::Tracking, "shot", JsonText::Object({{"number", number}, {"filler", filler}}),
                        JsonText::Object());
        ASSERT_LE(std::filesystem::file_size(folder.Path() + "/analytics.jsonl"), AnalyticsFile::kLargestFile);
    }

    const std::string text = *AssetFiles({folder.Path()}).Read("analytics.jsonl");
    EXPECT_GT(text.size(), AnalyticsFile::kLargestFile / 3);
    const auto lines = Split(text, "\n");
    // With 200 lines left, number starts at 500, so the first line must hold 501 and the last 700.
    for (int number = kEvents - static_cast<int>(lines.size()); const std::string_view line : lines)
        ASSERT_EQ(Json::Parse(line, "a line")["parameters"]["number"].As<int>(), ++number);
}

}  // namespace
}  // namespace orbwright
