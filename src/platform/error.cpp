#include <surveyscore/error.hpp>

namespace surveyscore {

Error::Error(std::uint32_t number, const std::string& message)
    : std::runtime_error(message), mNumber(number) {}

// Defined here so that the host and the library agree on one type when an Error is caught.
Error::~Error() = default;

}  // namespace surveyscore
