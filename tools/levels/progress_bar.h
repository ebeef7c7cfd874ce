// A bar on the terminal's standard error that fills as work gets done; nothing when standard error is no terminal.
#pragma once

#include <cstddef>
#include <mutex>
#include <string>

namespace orbwright::levels {

class ProgressBar {
public:
    explicit ProgressBar(std::size_t total);
    ~ProgressBar();
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    // Safe from several threads. The note follows the count.
    void Draw(std::size_t done, const std::string& note = "");

private:
    std::size_t total;
    bool shown;
    std::mutex mutex;
};

}  // namespace orbwright::levels
