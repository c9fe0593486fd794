/*
 * Turns stored or passed-in text into the settings the client starts with: the launch parameters
 * from a local record, and the table pictures from the loader's parameters.
 */
#include "poker/client/loader/HandOver.h"

#include "platform/core/FlashCookie.h"

namespace holdem {

Value readHandOver()
{
    const FlashCookie record(u"flashCookies"_s);
    Value launch = Value::object({
        {"rank", "Newbie"},
        {"uid", record.GetValue(u"txt"_s)},
        {"pw", record.GetValue(u"pass"_s)},
        {"friendlist", ""},
        {"useQuadrinForFriends", 1},
        {"langs", "ENG"},
        {"tourneyId", -1},
    });

    // The server details are one comma-separated text in the order of the keys. A text with two
    // fields sets ip and connPort and leaves zone and serv unset, and fields beyond the fourth are
    // ignored.
    if (const Value smart = record.GetValue(u"smart"_s); smart.isPresent()) {
        const QStringList keys{u"ip"_s, u"connPort"_s, u"zone"_s, u"serv"_s};
        const QStringList fields = smart.toText().split(u',');
        for (qsizetype i = 0; i < std::min(keys.size(), fields.size()); ++i)
            launch.set(keys[i], fields[i]);
        launch.set(u"pathz"_s, record.GetValue(u"pathz"_s));
    }
    return launch;
}

TableBackgrounds readTableBackgrounds(const Value& loadParameters)
{
    TableBackgrounds backgrounds;
    if (!loadParameters["arrTable"].isPresent())
        return backgrounds;

    const QStringList names = loadParameters["loadTable"].toText().split(u',');
    const auto picture = [&](int index) { return u"images/%1.jpg"_s.arg(names.value(index)); };
    // The first listed picture serves all three of these, whatever arrTable holds. With loadTable
    // "a,b,c" and arrTable "2,0" the tables get c and a.
    backgrounds.so1TableBG = backgrounds.so2TableBG = backgrounds.so3TableBG = picture(0);
    for (const QString& index : loadParameters["arrTable"].toText().split(u','))
        backgrounds.arrTableBG.append(picture(toWhole(index)));
    return backgrounds;
}

} // namespace holdem
