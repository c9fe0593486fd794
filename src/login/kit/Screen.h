#pragma once

#include "login/Checks.h"
#include "login/kit/FormKit.h"
#include "login/kit/Layout.h"
#include "platform/controls/ComboBox.h"
#include "platform/controls/TextInput.h"

namespace holdem::login {

/// One screen of `MCMenuList`. It is made anew at each opening, so its constructor is its entry, and a reply that
/// comes after the player has left finds nothing to write into.
class Screen : public Node {
    Q_OBJECT

public:
    /// A screen that is higher than this can be dragged.
    static constexpr int kUsualHeight = 480;

    virtual int thisH() const { return kUsualHeight; }
    void focusFirstField();

    // Each of these makes a labelled control, which is the next one in the tab order.
    TextInput* addField(const QString& name, const QString& label, const QRectF& place, const QString& allowed = {});
    TextInput* addPassword(const QString& name, const QString& label, const QRectF& place);
    ComboBox* addChoice(const QString& name, const QString& label, const QRectF& place, const QStringList& entries,
                        Surface surface = Surface::Well);
    /// A value that is shown and cannot be changed.
    Text* addReadout(const QString& name, const QString& label, const QRectF& place, const QString& value = {});

signals:
    void closed();
    /// The player has pressed Send, and should see the whole form again.
    void topWanted();

protected:
    /// Without a plate, a title or Close.
    Screen() = default;
    Screen(const QString& title, const QRectF& sheet);

    QSizeF sheetSize() const { return sheet_; }
    /// Spaced capitals over a column of fields, which moves down to make room.
    void addHeading(const QString& text, Column& column);
    Text* addParagraph(const QString& text, const QRectF& box);
    Button* addButton(const QString& name, const QString& label, const QRectF& rect, std::function<void()> action,
                      ButtonKind kind = ButtonKind::Plain);
    void appendToTabOrder(Node* control);

private:
    QSizeF sheet_;
    Node* firstField_ = nullptr;
    int tabStops_ = 0;
};

/// A screen that ends in a message line and a send button.
class FormScreen : public Screen {
protected:
    using Screen::Screen;

    /// Call it after the last field. `send` sends the form, or says why not.
    void addFooter(const QString& buttonName, const QString& label, SendButton::WhileWaiting manner,
                   std::function<Refusal()> send, const QString& lineName = u"alert_txt"_s);
    /// Shows the reply and gives the button back.
    void showAnswer(const QString& text, bool good);
    void showFailure(const QString& text) { showAnswer(text, false); }
    void showInformation(const QString& text);

private:
    MessageLine* alert_ = nullptr;
    SendButton* send_ = nullptr;
};

/// Entries whose value is their label.
QList<ComboBox::Item> itemsOf(const QStringList& labels);

} // namespace holdem::login
