#pragma once

// The measures that the front-end's screens share.

#include <QRectF>

namespace holdem::login {

/// The running text's strip along the bottom of the stage.
inline constexpr QRectF kStrip{0, 498, 800, 32};
/// The card that the login form and the server chooser stand on.
inline constexpr QRectF kLoginCard{500, 96, 270, 336};
/// Where the account screens show, between the menu's header and the strip.
inline constexpr QRectF kMenuView{0, 56, 800, 442};
/// The plate of an account screen that fills that view.
inline constexpr QRectF kFullSheet{24, 14, 752, 414};

/// Between a plate's edge and what stands on it.
inline constexpr double kPadding = 24;

/// A plate of that size in the middle of the menu's view.
constexpr QRectF centredSheet(double width, double height)
{
    return {(kMenuView.width() - width) / 2, (kMenuView.height() - height) / 2, width, height};
}

/// Hands out the places of a form's fields from the top down, each with room for its label above it.
struct Column {
    static constexpr double kFieldHeight = 32;

    double x = kPadding;
    double width = 0;
    double y = 82;
    double pitch = 58;

    QRectF next()
    {
        const QRectF place(x, y, width, kFieldHeight);
        y += pitch;
        return place;
    }
};

} // namespace holdem::login
