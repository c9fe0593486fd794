/*
 * Keeps one item of a list selected and drops the whole list down in a pop-up on the stage's top
 * layer. Clicks and keys end in `choose`, which alone emits `changed`; it and the callers in code
 * set the index through `setSelectedIndex`, which stays silent. The pop-up exists only between
 * `open` and `close`, so `popup_` doubles as the open flag and `list_` may be used only while
 * `isOpen()`.
 */
#include "platform/controls/ComboBox.h"

#include "platform/controls/List.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"

#include <algorithm>

namespace holdem {
namespace {

constexpr qsizetype kMostRowsShown = 7;
constexpr double kArrowWidth = 24;

} // namespace

ComboBox::ComboBox(const QRectF& rect, Surface surface)
    : surface_(surface),
      label_(add<Text>(u"label"_s, QString(), theme::kBody,
                       QRectF(10, 0, rect.width() - 10 - kArrowWidth, rect.height()), Text::Overflow::Shrink)),
      arrow_(add<Art>(u"arrow"_s, u"common/chevronDown"_s))
{
    place(rect);
    arrow_->setPos(rect.width() - kArrowWidth / 2 - 2, rect.height() / 2);
    arrow_->setColor(mutedInkOn(surface));
    arrow_->setPointerEnabled(false);

    // A click toggles, while hiding, disabling or a change of focus only closes. `close` does
    // nothing when there is no pop-up, so these may all fire freely.
    connect(this, &Node::clicked, this, [this] { isOpen() ? close() : open(); });
    connect(this, &Node::keyPressed, this, &ComboBox::handleKey);
    connect(this, &Node::shownChanged, this, &ComboBox::close);
    connect(this, &Node::enabledChanged, this, &ComboBox::close);
    connect(this, &Node::focusChanged, this, &ComboBox::close);
}

ComboBox::~ComboBox()
{
    // The pop-up is a child of the stage's top layer, not of this node, so it would outlive the
    // box. The `QPointer` is null if it has gone already, and deleting null does nothing.
    delete popup_.data();
}

void ComboBox::setItems(const QList<Item>& items)
{
    // An open list would still show the old labels, so it goes before the items change.
    close();
    items_ = items;
    // With an empty list index 0 is out of range, which leaves -1 and the prompt showing.
    setSelectedIndex(0);
}

void ComboBox::addItem(const QString& label, const Value& data)
{
    close();
    items_.append({label, data});
    if (items_.size() == 1)
        setSelectedIndex(0);
}

void ComboBox::setSelectedIndex(int index)
{
    selected_ = index >= 0 && index < items_.size() ? index : -1;
    if (isOpen()) {
        list_->setSelectedIndex(selected_);
        list_->scrollToIndex(selected_);
    }
    restyle();
}

void ComboBox::setPrompt(const QString& prompt)
{
    prompt_ = prompt;
    restyle();
}

void ComboBox::paintContent(QPainter& painter)
{
    ControlState look = state();
    // The outline shows for any focus, also one gained by a press, unlike `state()`, which asks
    // for visible focus.
    look.focused = look.enabled && (isFocused() || isOpen());
    paintSurface(painter, contentRect(), surface_, look);
}

void ComboBox::restyle()
{
    label_->setText(selected_ < 0 ? prompt_ : selectedLabel());
    label_->setColor(selected_ < 0 ? mutedInkOn(surface_) : inkOn(surface_));
    label_->setOpacity(isEnabled() ? 1 : kDisabledOpacity);
    arrow_->setOpacity(label_->opacity());
    arrow_->setRotation(isOpen() ? 180 : 0);
    update();
}

QRectF ComboBox::popupRect() const
{
    constexpr double kGap = 3;
    const QRectF box = mapRectToScene(contentRect());
    // Ten items give 7 rows of 26, 182 high, and the list scrolls; three give 78.
    const double height = static_cast<double>(std::min(items_.size(), kMostRowsShown)) * List::kRowHeight;
    const bool fitsBelow = box.bottom() + kGap + height <= Stage::kRect.bottom();
    return {box.left(), fitsBelow ? box.bottom() + kGap : box.top() - kGap - height, box.width(), height};
}

void ComboBox::open()
{
    if (items_.isEmpty())
        return;
    Stage& stage = Stage::current();
    const QRectF rect = popupRect();
    popup_ = stage.topLayer().add(u"dropdown"_s);
    popup_->add<Shape>(u"shadow"_s, rect, theme::kWell, theme::kControlRadius)->setShadow(theme::kPopupShadow);
    list_ = popup_->add<List>(u"list"_s, rect, surface_ == Surface::Paper ? Surface::Paper : Surface::Well);
    // The box must keep the focus: a change of it closes the pop-up, and the keys are handled
    // here.
    list_->setFocusable(false);

    QStringList labels;
    for (const Item& item : items_)
        labels.append(item.label);
    list_->setLabels(labels);
    // Run again for the new list, which needs its labels first; it marks and scrolls to the
    // selected row, and `restyle` turns the arrow.
    setSelectedIndex(selected_);

    connect(list_, &List::itemClicked, this, [this](int index) {
        // Closed first, so that whoever receives `changed` finds the box shut.
        close();
        choose(index);
    });
    connect(&stage, &Stage::aboutToPress, popup_, [this, popup = popup_.data()](const Node* target) {
        // A press on the box itself is left alone, since the click that follows would find the
        // pop-up closed and open it again. Comparing the pop-ups keeps the handler of an old one
        // from closing its successor.
        if (popup == popup_ && !holds(target) && !popup->holds(target))
            close();
    });
}

void ComboBox::close()
{
    if (!popup_)
        return;
    // `popup_` is cleared before `restyle`, which reads `isOpen()` to turn the arrow back.
    std::exchange(popup_, nullptr)->dispose();
    restyle();
}

void ComboBox::choose(int index)
{
    // Callers rely on this check: Up at index 0 asks for -1, and a letter without a match gives -1
    // as well. From no selection, Down asks for 0 and selects the first item.
    if (index == selected_ || index < 0 || index >= items_.size())
        return;
    setSelectedIndex(index);
    emit changed(index);
}

void ComboBox::handleKey(const KeyEvent& event)
{
    // `Control` connected its key handler first, so an Enter that has just opened the list arrives
    // here stopped. Without this check the next test would close the list at once.
    if (event.stopped)
        return;
    if (isOpen() && (event.key == Qt::Key_Escape || event.isEnter()))
        close();
    else if (const int index = isOpen() ? list_->indexAfterKey(event.key) : -1; index >= 0)
        choose(index);
    else if (event.key == Qt::Key_Up || event.key == Qt::Key_Down)
        choose(selected_ + (event.key == Qt::Key_Up ? -1 : 1));
    else if (event.text.size() == 1 && event.text[0].isLetterOrNumber())
        choose(nextStartingWith(event.text));
    else
        return;
    event.stop();
}

int ComboBox::nextStartingWith(const QString& letter) const
{
    const int count = static_cast<int>(items_.size());
    for (int step = 1; step <= count; ++step) {
        // The search starts after the selected item and wraps: of 5 items with 3 selected it tries
        // 4, 0, 1, 2, 3. Repeating a letter thus cycles through its matches. With -1 selected it
        // starts at 0.
        const int index = (selected_ + step) % count;
        if (items_[index].label.startsWith(letter, Qt::CaseInsensitive))
            return index;
    }
    return -1;
}

} // namespace holdem
