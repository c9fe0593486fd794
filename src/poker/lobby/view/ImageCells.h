#pragma once

// The cells of the lobby's two picture lists.

#include "platform/controls/TileList.h"
#include "platform/scene/Shape.h"
#include "poker/lobby/LobbyEntries.h"

namespace holdem {

class Clip;
class SafeImageLoader;
class Text;

/// The plain ground of a cell or a list.
class CustomCellBg : public Shape {
public:
    explicit CustomCellBg(QSizeF size);
};

/// The veil over a friend who cannot be joined. The pointer passes through it.
class MyFriendsCellDimmer : public Shape {
public:
    MyFriendsCellDimmer();
};

/// A picture over a title. The picture is fetched only once the cell is on the screen.
class ImageCell : public Node {
public:
    const QString& source() const { return source_; }
    /// An empty address stands for the default picture. The same address again loads nothing.
    void setSource(const QString& address);

protected:
    ImageCell(const QString& defaultPicture, double titleX, QFont::Weight titleWeight);

    Text* title() const { return title_; }

private:
    void loadIfShown();

    SafeImageLoader* picture_;
    Text* title_;
    QString source_;
    QString loaded_;
};

class SeatedPlayersImageCell : public ImageCell {
public:
    static constexpr QSizeF kSize{72, 90};

    SeatedPlayersImageCell();
    void fill(const PlayerTile& player);
};

/// Says where the friend is. One in the lobby is dimmed and shows no highlight.
class MyFriendsImageCell : public ImageCell {
public:
    static constexpr QSizeF kSize{72, 97};

    MyFriendsImageCell();
    void fill(const FriendTile& tile, CellState state);

private:
    Clip* background_;
    Text* place_;
    MyFriendsCellDimmer* dimmer_;
};

} // namespace holdem
