// The coin chart's labels for the milestones, stacked in rows above the chart.
#include <gmock/gmock.h>

#include "economy/report.h"

namespace orbwright::economy {
namespace {

// One width serves for all labels, and `mostRows` is a limit, so a tighter stacking passes too.
struct Crowd {
    std::string_view name;
    std::vector<float> lines;
    float labelWidth = 0;
    int mostRows = 0;
    // Each label over another's line, whichever is higher.
    bool crossed = false;
};

TEST(CoinChart, MilestoneLabelsShareRowsWithoutOverlappingLeavingTheChartOrBeingCrossed) {
    constexpr float kWidth = 960;
    const auto crowds = std::to_array<Crowd>({
        {"a campaign's finishes", {190.4F, 259.2F, 310.8F, 362.4F, 603.2F, 844}, 215, 4},
        {"far apart", {60, 330, 600}, 200, 1},
        {"three on one day", {300, 300, 300}, 215, 3},
        {"six within a few days", {400, 405, 410, 415, 420, 425}, 215, 6},
        {"against the left edge", {2, 12, 24}, 215, 3},
        {"against the right edge", {930, 944, 958}, 215, 3},
        {"wider than half the chart", {100, 300}, 520, 2},
        {"each over the other's line", {300, 700}, 520, 2, true},
    });
    for (const Crowd& crowd : crowds) {
        SCOPED_TRACE(crowd.name);
        const std::vector<float> widths(crowd.lines.size(), crowd.labelWidth);
        const std::vector<LabelPlace> labels = StackLabels(crowd.lines, widths, kWidth);
        // The loop reads a label for each line, so a wrong count ends the test here.
        ASSERT_EQ(labels.size(), crowd.lines.size());
        int rows = 0;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const LabelPlace& label = labels[i];
            SCOPED_TRACE(testing::Message() << "label " << i << " in row " << label.row);
            rows = std::max(rows, label.row + 1);
            EXPECT_FLOAT_EQ(label.right - label.left, crowd.labelWidth);
            EXPECT_GE(label.left, 0);
            EXPECT_LE(label.right, kWidth);
            // Negative when the label lies on the other side of its line than `leftwards` says.
            const float gap = label.leftwards ? crowd.lines[i] - label.right : label.left - crowd.lines[i];
            EXPECT_THAT(gap, testing::AllOf(testing::Gt(0), testing::Lt(8))) << "beside its own line";
            for (std::size_t j = 0; j < labels.size(); ++j) {
                if (j == i) continue;
                if (labels[j].row == label.row)
                    EXPECT_TRUE(label.right < labels[j].left || labels[j].right < label.left) << "overlaps " << j;
                // A line runs on through the rows numbered higher than its label's, so only labels
                // there can be crossed by it.
                if (labels[j].row < label.row && !crowd.crossed)
                    EXPECT_FALSE(crowd.lines[j] >= label.left && crowd.lines[j] <= label.right) << "crossed by " << j;
            }
        }
        EXPECT_LE(rows, crowd.mostRows);
    }
}

}  // namespace
}  // namespace orbwright::economy
