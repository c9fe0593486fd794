#pragma once

#include "platform/controls/TileList.h"
#include "poker/commonUI/FriendEntry.h"

namespace holdem {

/// A column of friend cells without scrolling of its own. While it is not shown it makes and fills no cell, and so
/// fetches no picture.
class FriendList : public TileList {
    Q_OBJECT

public:
    FriendList();

    const FriendEntries& entries() const { return entries_; }
    /// Keeps the height, so entries beyond it do not show until `fitToEntries`.
    void setEntries(FriendEntries entries);
    void fitToEntries();

signals:
    void joinUser(holdem::FriendEntryPtr entry);
    void inviteUser(holdem::FriendEntryPtr entry);

private:
    void layOutCells();

    FriendEntries entries_;
};

} // namespace holdem
