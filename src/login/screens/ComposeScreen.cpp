#include "login/screens/ComposeScreen.h"

#include "login/AccountMenu.h"
#include "platform/controls/TextArea.h"

namespace holdem::login {

ComposeScreen::ComposeScreen(AccountMenu& menu, const std::optional<Memo>& answered)
    : MemoScreen(menu, u"Compose"_s, MemoBox::Compose), answered_(answered)
{
    static const QString kOtherUser = u"=User...="_s;

    Column column{kContent.x(), kContent.width(), 80};
    const QRectF recipient = column.next();
    ComboBox* to = addChoice(u"memo_to"_s, u"To"_s, recipient.adjusted(0, 0, -380, 0), {u"Operator"_s, kOtherUser});
    auto* user = add<TextInput>(u"memo_touser"_s, recipient.adjusted(190, 0, -150, 0));
    user->setHint(u"User name"_s);
    user->setVisible(false);
    appendToTabOrder(user);
    connect(to, &ComboBox::changed, this, [to, user] { user->setVisible(to->selectedLabel() == kOtherUser); });

    TextInput* subject = addField(u"memo_subj"_s, u"Subject"_s, column.next());
    QRectF place = column.next();
    place.setBottom(kContent.bottom());
    if (answered) {
        subject->setText(u"RE : "_s + answered->subject);
        addPassage(u"quotez"_s, answered->asQuote(), place.adjusted(0, place.height() - 62, 0, 0), theme::kMuted);
        place.adjust(0, 0, 0, -70);
    }
    addLabel(*this, u"Message"_s, place);
    auto* body = add<TextArea>(u"memo_comment"_s, place);
    appendToTabOrder(body);

    auto* alert = add<MessageLine>(u"alert_txt"_s, QRectF(kContent.x(), buttonPlace(0).y(), 400, 38));
    const auto onCekMemo = [=, this, &menu] {
        const QString name = to->selectedLabel() == kOtherUser ? user->text() : to->selectedLabel();
        alert->warn(menu.memos.cekmemo(name, subject->text(), body->text(), answered_).value_or(QString()));
    };
    appendToTabOrder(addButton(u"btn_"_s, u"Send"_s, buttonPlace(0), onCekMemo, ButtonKind::Gold));
}

} // namespace holdem::login
