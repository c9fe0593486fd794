/*
 * Builds the dialog boxes of the popups and the two layers that hold them, one for ordinary
 * dialogs and one above it for interstitials. The settings of a box choose its skin and its layer,
 * while the show and hide effects here animate boxes and the layers' dimming panels. Any dialog
 * that opens also takes the focus from scrolling.
 */
#include "poker/popups/PopupView.h"

#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Tween.h"
#include "toolkit/dialog/DialogLayer.h"
#include "toolkit/scroll/ScrollEvent.h"

namespace holdem {
namespace {

void popupShow(Node& box)
{
    box.setGlow(Shadow{.color = rgb(0xFFFFFF), .alpha = 0.75, .blur = 7, .strength = 2});
    box.setOpacity(0);
    tween(&box, {.alpha = 1}, {.time = 0.25});
}

void popupHide(Node& box)
{
    // A fade-in still running would raise the opacity again after it is set to 0 below.
    stopTweens(&box);
    box.setFilters({});
    box.setOpacity(0);
    box.hide();
}

void panelShow(Node& panel)
{
    tween(&panel, {.alpha = 1}, {.time = 3});
}

void panelHide(Node& panel)
{
    // The panel is hidden only when the fade is over, or the fade would not be seen.
    tween(&panel, {.alpha = 0}, {.time = 0.5, .ease = Ease::Linear, .onComplete = [&panel] { panel.hide(); }});
}

DialogSkin skinFor(const PopupView::DialogSettings& settings)
{
    // Interstitial wins over title: a box with both gets the dark ground, but not the glow and
    // fade of a titled one.
    DialogSkin skin = DialogSkin::themed(settings.interstitial || !settings.title.isEmpty());
    if (settings.interstitial) {
        skin.bgColor = rgb(0x333333);
        skin.bgOpacity = 0.6;
    } else if (!settings.title.isEmpty()) {
        skin.showEffect = popupShow;
        skin.hideEffect = popupHide;
    }
    return skin;
}

} // namespace

// The layer added later lies on top, which keeps interstitials above the other dialogs.
PopupView::PopupView() : layer_(addLayer(u"layer"_s)), layerIS_(addLayer(u"layerIS"_s))
{
    DialogBus::listen(this, [this](const DialogEvent& event) {
        if (event.type == DialogEvent::OPEN)
            ScrollBus::quickThrow({ScrollEvent::DEFOCUS, this});
    });
}

DialogLayer* PopupView::addLayer(const QString& name)
{
    auto panel = std::make_unique<Shape>(Stage::kRect, theme::kScrim);
    // Starts transparent so that the first show has something to fade in from.
    panel->setOpacity(0);
    return add<DialogLayer>(name, Stage::kRect.width(), Stage::kRect.height(), std::move(panel), panelShow, panelHide);
}

DialogBox* PopupView::addDialog(const DialogSettings& settings, std::unique_ptr<Node> module)
{
    auto box = std::make_unique<DialogBox>(skinFor(settings), settings.size.width(), settings.size.height());
    box->setTitleText(settings.title);
    box->cancelable = settings.cancelable;
    box->modal = settings.modal;
    if (module)
        box->setModule(std::move(module));
    return (settings.interstitial ? layerIS_ : layer_)->add(std::move(box));
}

} // namespace holdem
