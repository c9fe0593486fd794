/*
 * Covers the whole stage with a scrim and puts a card with a chip and two lines of translated text
 * at its centre.
 */
#include "poker/client/loader/LoadingOverlay.h"

#include "platform/scene/Art.h"
#include "platform/scene/Shape.h"
#include "platform/scene/Stage.h"
#include "platform/scene/Text.h"
#include "poker/records/Langs.h"

namespace holdem {

LoadingOverlay::LoadingOverlay(const Langs& langs)
{
    add<Shape>(u"scrim"_s, Stage::kRect, theme::kScrim);

    Node* card = add(u"mc_load"_s);
    card->setPos(Stage::kRect.center());
    // The card's origin is the stage centre, so its children use offsets around zero: from -140, a
    // width of 280 is centred.
    card->add<Panel>(u"plate"_s, QRectF(-140, -86, 280, 172), Panel::Kind::Floating);
    card->add<Art>(u"chip"_s, u"txh/chip"_s)->setPos(0, -30);
    card->add<Text>(u"txt1"_s, langs["l_loading"] + u' ' + langs["l_room"], theme::kHeading.centered(),
                    QRectF(-124, 18, 248, 22));
    card->add<Text>(u"txt2"_s, langs["l_pleasewait"] + u' ' + langs["l_aminute"],
                    theme::kBody.colored(theme::kMuted).centered(), QRectF(-124, 44, 248, 18));
}

} // namespace holdem
