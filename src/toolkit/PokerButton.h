#pragma once

#include "platform/controls/Control.h"
#include "platform/scene/Clip.h"
#include "toolkit/text/TextBox.h"

namespace holdem {

/// A push button in three sizes: a silver plate with a dark label, unless it is given one of the theme's kinds.
///
/// An inactive button is greyed out but still emits `clicked`; its owner decides by `bActive()`.
class PokerButton : public Control {
public:
    enum class Size { Small, Medium, Large };

    struct Options {
        double width = -1;           ///< negative: the content's width and 10 more
        double height = -1;          ///< negative: 12, 16 or 24, by the size
        std::optional<double> textX; ///< without it the label is centred
        std::optional<double> textY; ///< added to the size's own offset; without it the label is centred
        std::optional<ButtonKind> kind;
    };

    PokerButton(Size size, const QString& label);
    /// `graphic` keeps the position it has.
    PokerButton(Size size, const QString& label, const Options& options, std::unique_ptr<Node> graphic = {});

    void setActivity(bool active);
    bool bActive() const { return active_; }

    /// No effect on a button that was made without a label.
    void changeText(const QString& text);
    /// Null when the button was made without a label.
    TextBox* theText() const { return label_; }
    Node* addGfx() const { return graphic_; }

    /// False draws the button pressed in, true draws it raised. Either way `bSelected()` flips.
    void setSelectquarvenLive(bool raised);
    bool bSelected() const { return selected_; }

    /// Shows frame 2 of a `Clip` graphic for a count above 0 and frame 1 for 0; a negative count changes nothing.
    void setQLStatus(int count);

protected:
    void restyle() override;

private:
    class Plate;

    void placeLabel();

    Size size_;
    Options options_;
    Plate* bg_ = nullptr;
    Node* content_ = nullptr;
    Node* gray_ = nullptr;
    TextBox* label_ = nullptr;
    Node* graphic_ = nullptr;
    bool active_ = true;
    bool selected_ = false;
};

} // namespace holdem
