#pragma once

#include "platform/scene/Node.h"

namespace holdem::login {

class GameList;
struct ListedHand;

/// A plate with the hands of the `GameList`, one to a row, which follows the list.
class HandList : public Node {
public:
    static constexpr double kHeight = 252;

    HandList(const GameList& list, double width);

private:
    void fill(const QList<ListedHand>& hands);
    void addRow(int index, const ListedHand& hand);

    double width_;
    Node* rows_;
    Node* empty_;
};

} // namespace holdem::login
