/*
 * Redraws one terminal line in place, and ends it with a newline on destruction.
 */
#include "levels/progress_bar.h"

#include <fmt/format.h>
#include <unistd.h>

#include <cstdio>

namespace orbwright::levels {

ProgressBar::ProgressBar(std::size_t total) : total(total), shown(isatty(STDERR_FILENO) != 0) { Draw(0); }

ProgressBar::~ProgressBar() {
    if (shown) std::fputs("\n", stderr);
}

void ProgressBar::Draw(std::size_t done, const std::string& note) {
    if (!shown) return;
    const std::scoped_lock lock(mutex);
    constexpr int kWidth = 40;
    // Capping done at total keeps the padding below from going negative; 5 of 20 fills 10 of 40,
    // and a total of 0 shows a full bar.
    const auto filled = static_cast<int>(total == 0 ? kWidth : std::min(done, total) * kWidth / total);
    fmt::print(stderr, "\r[{:#<{}}{:.<{}}] {}/{} {}\x1b[K", "", filled, "", kWidth - filled, done, total, note);
    std::fflush(stderr);
}

}  // namespace orbwright::levels
