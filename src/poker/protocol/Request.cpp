/*
 * Holds the one body of `Request`'s copying and destruction; as these are declared, moving a
 * request copies it.
 */
#include "poker/protocol/Request.h"

namespace holdem {

Request::Request(const Request& other) = default;
Request& Request::operator=(const Request& other) = default;
Request::~Request() = default;

} // namespace holdem
