#pragma once

#include "platform/scene/Text.h"
#include "toolkit/dialog/DialogSkin.h"

namespace holdem {

struct DialogButton {
    enum Action {
        STANDARD, ///< The caller listens to the button.
        CLOSE,    ///< A click hides the box.
        DISABLE,  ///< A click disables the box.
    };

    std::unique_ptr<Node> button;
    Action action = STANDARD;
    /// Leftward and upward from the box's bottom right corner. Without it the button joins the row along the bottom.
    std::optional<QPointF> offset;
};

/// A framed box with a title, a body text or a module, and buttons. Its origin is the content's top left corner.
/// Fill it first and then add it to a `DialogLayer`, which builds it once.
class DialogBox : public Node {
public:
    enum Type { SIMPLE, COMPLEX };
    static constexpr double AUTOSIZE = -1;

    explicit DialogBox(DialogSkin skin, double width = AUTOSIZE, double height = AUTOSIZE);

    void setTitleText(const QString& text) { title_->setText(text); }
    QString titleText() const { return title_->text(); }
    void setBodyText(const QString& text);
    /// Shown in place of the body text.
    void setModule(std::unique_ptr<Node> module);
    Node* module() const { return module_; }
    /// The first button added is the rightmost.
    void addButton(DialogButton button);
    void init();

    void show(bool alone = false);
    void hide(bool immediate = false);
    bool shown() const { return shown_; }
    void disable();
    void enable();
    void isolate();
    void release();

    double realWide() const { return wide_ > 0 ? wide_ : width(); }
    double realHigh() const { return high_ > 0 ? high_ : height(); }

    Type type = SIMPLE; ///< A COMPLEX box has no body text.
    bool cancelable = true;
    bool modal = false;

private:
    struct PlacedButton {
        Node* node;
        DialogButton::Action action;
        std::optional<QPointF> offset;
    };

    void buildContent();
    void buildFrame();
    Node* addPiece(const QString& name, const DialogSkinItem& item);
    void layoutButtons();

    DialogSkin skin_;
    QSizeF askedSize_;
    double wide_;
    double high_;
    double buttonOffset_ = 0;
    Node* parts_;
    Node* content_;
    Text* title_;
    Text* body_;
    Node* module_ = nullptr;
    std::vector<PlacedButton> buttons_;
    bool shown_ = false;
};

} // namespace holdem
