/*
 * Joins the place and the problem into the message of a DataError.
 */
#include "engine/core/errors.h"

#include <fmt/core.h>

namespace orbwright::engine {

DataError::DataError(std::string_view place, std::string_view problem)
    : std::runtime_error(fmt::format("{}: {}", place, problem)) {}

}  // namespace orbwright::engine
