#pragma once

// Where the operator keeps its pictures, under the asset base.

#include "platform/core/Literals.h"
#include "platform/net/Form.h"

namespace holdem::login {

inline const QString kDefaultPicturePath = u"/avatar/default.jpg"_s;

inline QString picturePathOf(const QString& player)
{
    return u"/avatar/"_s + pathSegment(player.left(1)) + u'/' + pathSegment(player + u".jpg"_s);
}

inline QString stockPicturePath(const QString& id)
{
    return u"/avatar/public/rvd/"_s + pathSegment(id + u".png"_s);
}

} // namespace holdem::login
