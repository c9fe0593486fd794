/*
 * Scrolls a text by line number and maps that number to a handle place between 0 and 1. Lines
 * count from 1 to `maxScrollLine()`, so one is taken off before dividing and added back after a
 * drag. Arrows and track move the text and then the handle, while a drag moves only the text.
 */
#include "toolkit/scroll/TextScrollSystem.h"

#include "platform/core/Convert.h"

#include <QScopedValueRollback>

#include <algorithm>

namespace holdem {

TextScrollSystem::TextScrollSystem(std::unique_ptr<Text> contents, int width, int height, const Options& options,
                                   ScrollSkin skin)
{
    Node* masker = add(u"masker"_s);
    masker->setClip(QRectF(0, 0, width, height));
    contents_ = masker->addChild(std::move(contents));

    barV_ = add<ScrBarV>(u"barV"_s, height, skin);
    barV_->setX(width + options.padX);
    vAdjustHandle(true);
    checkContentSize();

    connect(barV_, &ScrBar::lineRequested, this, [this, options](int step) { moveRequestV(step * options.unitLine); });
    connect(barV_, &ScrBar::pageRequested, this, [this, options](int step) { moveRequestV(step * options.unitPage); });
    connect(barV_, &ScrBar::handleDragged, this, &TextScrollSystem::vSlideContent);
}

void TextScrollSystem::moveRequestV(int lines)
{
    // `bMouseDown` is true from here to the end of the method, so an owner that answers
    // `Text::scrolled` leaves the handle to the call below.
    const QScopedValueRollback busy(moving_, true);
    contents_->setScrollLine(std::clamp(contents_->scrollLine() + lines, 1, contents_->maxScrollLine()));
    vAdjustHandle(false);
}

void TextScrollSystem::updater(bool toEnd)
{
    if (toEnd)
        contents_->setScrollLine(contents_->maxScrollLine());
    checkContentSize();
}

void TextScrollSystem::checkContentSize()
{
    barV_->setActivity(contents_->maxScrollLine() > 1);
}

void TextScrollSystem::vAdjustHandle(bool atEnd)
{
    const double range = contents_->maxScrollLine() - 1;
    barV_->updateHandle(atEnd ? 1 : range > 0 ? (contents_->scrollLine() - 1) / range : 0);
}

void TextScrollSystem::vSlideContent(double place)
{
    contents_->setScrollLine(toWhole(nearest((contents_->maxScrollLine() - 1) * place)) + 1);
}

} // namespace holdem
