#pragma once

#include "platform/scene/Node.h"
#include "platform/scene/Theme.h"

#include <QImage>

#include <functional>

namespace holdem {

/// Makes a new instance of a piece of art.
using MakeNode = std::function<std::unique_ptr<Node>()>;

/// One piece of a dialog's frame.
struct DialogSkinItem {
    enum Type { STRETCH, TILE };

    MakeNode resource;
    Type skintype = STRETCH;
};

/// How dialog boxes look, and how they come and go.
struct DialogSkin {
    DialogSkinItem TopLeftCorner, TopRightCorner, BottomLeftCorner, BottomRightCorner;
    DialogSkinItem LeftBand, RightBand, TopBand, BottomBand;
    TextStyle titleItem = theme::kHeading;
    TextStyle bodyItem = theme::kBody;
    MakeNode closeButton;

    QColor bgColor = rgb(0xFFFFFF);
    double bgOpacity = 1;
    QImage bgBitmap; ///< repeated over the content area in place of the colour

    double defaultPadding = 10;
    double buttonPadding = 8;
    double defaultwidth = 300;
    QPointF closeOffset{15, 15}; ///< leftward and upward from the content's top right corner

    Filters filterlist;
    Filters contentFilterList;
    /// Give both or neither. The hide effect must end by making the box invisible.
    std::function<void(Node&)> showEffect, hideEffect;

    /// A panel of the theme, with or without a band for the title.
    static DialogSkin themed(bool withTitle = true);
};

} // namespace holdem
