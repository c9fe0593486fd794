#pragma once

#include "login/site/HomeFeed.h"
#include "platform/scene/Node.h"

namespace holdem::login {

/// Shows the latest deposits or withdrawals one at a time, with a lamp for each of the five places.
class Carousel : public Node {
public:
    explicit Carousel(std::vector<Mention> entries);

    /// Steps to the next entry; after the last one that has a name comes the first.
    void slide();

private:
    void showEntry();

    std::vector<Mention> entries_;
    size_t current_ = 0;
};

} // namespace holdem::login
