/*
 * Holds small experiments that run from the component callbacks and show their results in the log
 * or on the screen. They share no state with one another. TestDouble checks once on creation,
 * DotAndCross logs on every update, test waits for a flag, TestSacle follows a slider and a
 * toggle, and TestAIMap builds its field once at the start.
 */
#include "framework/developer_components.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/render/lines.h"
#include "engine/ui/input.h"
#include "framework/stored/player_prefs.h"

namespace orbwright {
namespace {

// Rounding can push the cosine of parallel vectors slightly past 1, where acos gives NaN; the
// clamp prevents that.
float AngleFromCosine(float cosine) { return Degrees(std::acos(std::clamp(cosine, -1.0F, 1.0F))); }

}  // namespace

void TestDouble::OnCreate() {
    constexpr double kSample = 235534354352355.3;
    PlayerPrefsDouble value("test", 0);
    value.SetValue(kSample);
    // The exact comparison is intended: the sample has 16 significant digits, so a store that went
    // through float would change it. The test overwrites whatever the key "test" held.
    if (value.ReadValue() != kSample)
        LogError("Unexpected PlayerPrefsDouble value. Expected {}, got: {}", kSample, value.ReadValue());
}

void DotAndCross::Bind(Fields& fields) {
    fields.Required("a", a);
    fields.Required("b", b);
}

void DotAndCross::OnUpdate() {
    constexpr float kNoLength = 1e-15F;
    const Vec3 first = a->Position();
    const Vec3 second = b->Position();
    const float lengths = std::sqrt(glm::dot(first, first) * glm::dot(second, second));
    // An object at the origin has no direction, and dividing by its zero length would give NaN, so
    // the angle counts as 0.
    const float angle = lengths < kNoLength ? 0 : AngleFromCosine(glm::dot(first, second) / lengths);
    const Vec3 normal = Normalized(glm::cross(first, second));
    const float side = glm::dot(normal, glm::cross(Normalized(first), Normalized(second)));
    LogInfo("({}, {}, {})", normal.x, normal.y, normal.z);
    LogInfo("{}", side);
    LogInfo("b -> a :{}", side < 0 ? -angle : angle);
    LogInfo("a -> b :{}", side > 0 ? -angle : angle);
}

void DotAndCross::TestDot(Vec3 first, Vec3 second) {
    const float result = glm::dot(Normalized(first), Normalized(second));
    LogInfo("result :{}", result);
    LogInfo("radius :{}", AngleFromCosine(result));
}

void DotAndCross::TestCross(Vec3 first, Vec3 second) {
    const Vec3 cross = glm::cross(Normalized(first), Normalized(second));
    LogInfo("radius :{}", Degrees(std::asin(Clamp01(glm::length(cross)))));
    LogInfo("{}", cross.y);
    LogInfo("{}", cross.y > 0 ? "b在a的左边" : cross.y < 0 ? "b在a的右边" : "a和b平行");
}

void test::Bind(Fields& fields) {
    fields.Optional("runFun", runFun);
    fields.Optional("floor", floor);
    fields.Optional("egg", egg);
}

void test::OnUpdate() {
    // The flag is cleared as it is read, so setting it gives one run rather than one for each
    // update.
    if (std::exchange(runFun, false)) LogInfo("{}", CaculateCount1(egg));
}

// Walks the tree of climbs with a stack of positions, starting after a first step of one or two. A
// position one below the top has a single way on and is counted at once; one past the top is
// dropped. For 3 steps, 2 counts once and 1 opens 2 and 3, which makes 3 ways. The work grows with
// the number of ways, so large inputs are slow.
int test::CaculateCount1(int steps) {
    int ways = 0;
    for (std::vector<int> open{1, 2}; !open.empty();) {
        const int at = open.back();
        open.pop_back();
        if (at == steps || at + 1 == steps) {
            ++ways;
        } else if (at < steps) {
            open.insert(open.end(), {at + 1, at + 2});
        }
    }
    return ways;
}

int test::CaculateCount(int steps) {
    int ways = steps > 0 ? 1 : 0;
    // Each count is the sum of the two before it: 1, 2, 3, 5 for one to four steps. exchange hands
    // over the older count while storing the current one for the next round.
    for (int before = 1, step = 2; step <= steps; ++step) ways = SaturatingAdd(ways, std::exchange(before, ways));
    return ways;
}

int test::DPCaculate(int floors, int eggs) {
    if (floors <= 0 || eggs <= 0) return 0;
    std::vector drops(floors + 1, std::vector<int>(eggs + 1));
    for (int f = 1; f <= floors; ++f) {
        // With one egg the floors must be tried from the bottom up, so f drops are the worst case
        // and the starting bound for more eggs.
        std::ranges::fill(drops[f], f);
        for (int e = 2; e <= eggs; ++e) {
            // A drop from floor k either breaks the egg, leaving k - 1 floors and one egg fewer,
            // or leaves f - k floors with all eggs. The worse outcome counts, and the best k wins:
            // 3 floors and 2 eggs need 2 drops, starting at floor 2.
            for (int k = 1; k <= f; ++k)
                drops[f][e] = std::min(drops[f][e], std::max(drops[k - 1][e - 1], drops[f - k][e]) + 1);
        }
    }
    return drops[floors][eggs];
}

void TestSacle::Bind(Fields& fields) {
    fields.Optional("width", width);
    fields.Optional("useCurve", useCurve);
}

void TestSacle::OnStart() {
    lr = Get<Line>();
    lr->points = {{-2, -2}, {0, 2}, {2, -2}};
    const Ref<Object> panel = Instantiate("Developer/LinePanel");
    slider = panel->FindDescendant("Slider")->Get<Image>();
    toggle = panel->GetInChildren<Toggle>();
    // OnUpdate copies the toggle back into useCurve, so the bound value must be put into the
    // toggle first or it would be lost.
    toggle->SetOn(useCurve);
}

void TestSacle::OnUpdate() {
    constexpr float kThinnest = 0.1F;
    const Box track = slider->Self().WorldRect();
    // Holding the middle of the track gives a width of 0.55, halfway between 0.1 and 1.
    if (Input().IsHeld() && track.Contains(Input().Position()))
        width = Lerp(kThinnest, 1.0F, (Input().Position().x - track.min.x) / track.Size().x);
    slider->fill = width;
    useCurve = toggle->IsOn();
    lr->width = width * kPixelsPerUnit;
    lr->startShare = useCurve ? 0 : 1;
}

void TestAIMap::Bind(Fields& fields) { fields.Required("bubble", bubble); }

void TestAIMap::OnStart() {
    constexpr int kRows = 100;
    constexpr int kColumns = 50;
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            // Column 25 keeps all 100 rows, while column 0 stops after row 75.
            if (row <= kRows - std::abs(column - kColumns / 2))
                Instantiate(bubble.name)->SetPosition(Vec3(column, row, 0));
        }
    }
    std::string text;
    for (int line = 0; line < kColumns; ++line) {
        // The first line has three zeros in its middle, and each further line adds one on either
        // side until the last is all zeros.
        for (int place = -kColumns; place < kColumns; ++place) text += std::abs(place) <= line + 1 ? "0\t" : "1\t";
        text += '\n';
    }
    LogInfo("{}", text);
}

}  // namespace orbwright
