#pragma once

#include "platform/net/Http.h"
#include "platform/scene/Node.h"

namespace holdem {
class Bitmap;
}

namespace holdem::login {

/// A picture from the web in a frame of fixed size, with a spinner while it loads and a silhouette when it cannot.
class Portrait : public Node {
public:
    explicit Portrait(const QRectF& rect);

    /// Replaces the picture by the first of these that loads.
    void load(QStringList addresses);

private:
    QSizeF size_;
    Node* silhouette_;
    Bitmap* picture_;
    Node* loadView;
    HttpCall loading_;
};

} // namespace holdem::login
