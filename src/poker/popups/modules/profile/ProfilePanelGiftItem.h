#pragma once

#include "platform/scene/Node.h"

namespace holdem {

class IconAndText;
class Text;

/// A gift's tile in the profile's Items tab, centred on its origin. It lights up under the pointer.
class ProfilePanelGiftItem : public Node {
public:
    enum class Currency { Gold, Cash };

    struct Display {
        bool premium = false;
        bool amountShown = false;
        bool permanent = false; ///< Says so under the pointer.
    };

    explicit ProfilePanelGiftItem(const Display& display);

    /// Fades the selection's outline in or out.
    void setSelected(bool selected);
    /// Takes the background and the hand cursor away.
    void disable();
    Node* setImage(std::unique_ptr<Node> picture);
    /// `text` is plain.
    void updateAmount(const QString& text);
    void changeCurrencyIcon(Currency currency);

    Text* info() const { return info_; }

private:
    void roll(bool in);

    bool permanent_;
    Node* bg_ = nullptr;
    Node* rollState_ = nullptr;
    Node* selectState_ = nullptr;
    Node* pic_ = nullptr;
    Text* info_ = nullptr;
    IconAndText* goldIconText_ = nullptr;
    Node* permanentItem_ = nullptr;
};

} // namespace holdem
