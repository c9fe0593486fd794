#include "journeys/TableJourney.h"
#include "poker/core/ScreenLayout.h"

#include <QJsonArray>

namespace holdem {
namespace {

using screenLayout::kRunningTextStrip;
using testing::IsEmpty;

class LayoutJourney : public TableJourney {
protected:
    /// The shown parts with no shown part of their own that reach into the running text's strip. A backdrop that
    /// runs under the whole strip is no intruder.
    QStringList intruders()
    {
        QStringList found;
        visit(driver().tree(), {}, found);
        return found;
    }

    /// Where the running text's text lies on the stage, once it has come into view.
    QRectF runningText()
    {
        driver().advance(20s);
        return driver().find(u"mc_run.run_txt"_s)->sceneBoundingRect();
    }

private:
    static QRectF boxOf(const QJsonObject& node)
    {
        const QJsonArray box = node["box"].toArray();
        return {box[0].toDouble(), box[1].toDouble(), box[2].toDouble(), box[3].toDouble()};
    }

    void visit(const QJsonObject& node, const QString& path, QStringList& found)
    {
        const QString name = node["name"].toString();
        if (name == u"mc_run")
            return;
        const QString here = path + u'/' + name;
        const QJsonArray children = node["children"].toArray();
        const QRectF box = boxOf(node);
        if (children.isEmpty() && box.intersects(kRunningTextStrip) && !box.contains(kRunningTextStrip))
            found.append(here);
        for (const auto& child : children)
            visit(child.toObject(), here, found);
    }
};

TEST_F(LayoutJourney, TheRunningTextHasItsStripToItselfInTheLobbyAndAtTheTable)
{
    house.seat(u"Ann"_s, kTable, 2, 10'000);
    dealer().placeButton(7);
    enterLobby();
    const QRectF text = runningText();
    driver().keepShot(u"lobby-running-text"_s);
    EXPECT_TRUE(kRunningTextStrip.contains(text)) << text.top() << ".." << text.bottom();
    EXPECT_THAT(intruders(), IsEmpty());

    joinTable();
    sit(7, 10'000);
    deal();
    awaitTurn(7);
    EXPECT_TRUE(driver().isShown(u"foldButton"_s));
    EXPECT_THAT(intruders(), IsEmpty());
    driver().click(u"chatIcon"_s);
    driver().keepShot(u"table-running-text-chat"_s);
    EXPECT_THAT(intruders(), IsEmpty());
}

} // namespace
} // namespace holdem
