#pragma once

#include "journeys/Journey.h"
#include "platform/core/FlashCookie.h"

namespace holdem {

/// A journey through the account front-end alone: an empty node stands in for the poker client.
class FrontEndJourney : public Journey {
protected:
    using WebReply = house::WebReply;

    FrontEndJourney() : Journey({.housePlayers = false}) {}

    std::unique_ptr<Application> makeApplication() override
    {
        return std::make_unique<Application>([this](login::LoginRoot&) {
            ++clientsMade;
            return std::make_unique<Node>();
        });
    }

    void returnToMenu()
    {
        application().frontEnd().exitTXH();
        driver().settle();
    }

    void fill(std::initializer_list<std::pair<QString, QString>> fields)
    {
        for (const auto& [path, text] : fields)
            driver().fill(path, text);
    }

    void choose(const QString& list, const QString& entry)
    {
        driver().click(list);
        driver().clickText(entry);
    }

    /// Lets the game server send the menu a reply.
    void push(const char* command, std::initializer_list<Value::Field> fields)
    {
        house.pushToMenu(u"demo"_s, Value::object(fields).set(u"_cmd"_s, command));
        driver().settle();
    }

    QString alert() { return driver().textOf(u"alert_txt"_s); }
    static QString handedOver(const QString& key) { return FlashCookie(u"flashCookies"_s).GetValue(key).toText(); }
    house::Account& demo() { return house.account(u"demo"_s); }

    int clientsMade = 0;
};

} // namespace holdem
