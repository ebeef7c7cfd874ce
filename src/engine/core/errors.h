// The two kinds of error, and the net that keeps one faulty callback from ending the game.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace orbwright::engine {

// A mistake in the code: an empty Ref was followed, an index was out of range.
class Fault : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// A mistake in a file. The message is "place: problem", where the place is the file and the line or key in it.
class DataError : public std::runtime_error {
public:
    DataError(std::string_view place, std::string_view problem);
};

// Logs a failure and counts it in the runtime. A player keeps playing; a test fails.
void ReportFault(std::string_view where, std::string_view what);

// Runs `call` and reports what it throws. `where` is only asked on failure. Returns whether the call came through.
template <class Where, class Call>
bool Contain(const Where& where, Call&& call) {
    try {
        call();
        return true;
    } catch (const std::exception& error) {
        ReportFault(where(), error.what());
        return false;
    }
}

}  // namespace orbwright::engine
