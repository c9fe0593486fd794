/*
 * Shows the start-up as one percentage with a bar and a caption. The owner reports bytes for the
 * current file and calls completeFile after it, and both routes redraw through
 * showAggregateProgress.
 */
#include "poker/client/loader/ProgressDisplay.h"

#include "platform/core/Convert.h"
#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"

#include <algorithm>

namespace holdem {

Progressor::Progressor(const QRectF& rect) : rect_(rect)
{
    add<Shape>(u"track"_s, rect, theme::kOutline, rect.height() / 2);
    // The bar has an empty rectangle until the first updateProgress.
    mcBar_ = add<Shape>(u"mcBar"_s, QRectF(), verticalGradient(theme::kGoldTop, theme::kGoldBottom));
}

void Progressor::updateProgress(double percent)
{
    // On a track 260 wide, 50 percent fills 130.
    const double filled = rect_.width() * std::clamp(toWhole(nearest(percent)), 0, 100) / 100;
    mcBar_->setRect({rect_.topLeft(), QSizeF(filled, rect_.height())}, rect_.height() / 2);
}

ProgressDisplay::ProgressDisplay(int files, QString caption) : nTotalAssets_(files), caption_(std::move(caption))
{
    setPos(Stage::kRect.center());
    add<Art>(u"chip"_s, u"txh/chip"_s)->setRect({-40, -76, 80, 80});
    txt2_ = add<Text>(u"txt2"_s, QString(), theme::kHeading, QRectF(-130, 28, 180, 22));
    txt_ = add<Text>(u"txt"_s, QString(), theme::kAmount.aligned(Align::Right), QRectF(50, 28, 80, 22));
    mcProgress_ = add<Progressor>(u"mcProgress"_s, QRectF(-130, 58, 260, 8));
}

void ProgressDisplay::showAggregateProgress(qint64 bytesLoaded, qint64 bytesTotal)
{
    const double part = bytesTotal > 0 ? std::min(double(bytesLoaded) / double(bytesTotal), 1.0) : 0;
    // With 5 files, 2 complete and the third half loaded, this is 2.5 * 100 / 5 = 50. The cap
    // holds even if more files complete than were announced.
    const int percent = std::min(toWhole((completeFiles_ + part) * 100 / nTotalAssets_), 100);
    mcProgress_->updateProgress(percent);
    txt_->setText(u"%1 %"_s.arg(percent));
    txt2_->setText(caption_);
}

void ProgressDisplay::completeFile()
{
    ++completeFiles_;
    // Zero bytes make the next file's part zero, so the finished count alone shows: 3 of 5 files
    // give 60.
    showAggregateProgress(0, 0);
}

} // namespace holdem
