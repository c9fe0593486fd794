/*
 * Fills the state with which a house starts: two accounts, a welcome memo for each and five past
 * jackpots.
 */
#include "house/backend/Backend.h"

namespace holdem::house {

Backend::Backend(Options setup) : options(std::move(setup))
{
    Account& demo = accounts.add(u"demo"_s, options.password, 1'000'000);
    Account& guest = accounts.add(u"guest"_s, options.password, 5'000'000);
    guest.vip = true;
    for (Account* account : {&demo, &guest}) {
        // Replaces the moment of opening set by `add`, so this date is the same at every start.
        account->joined = QDateTime(QDate(2024, 3, 9), QTime(10, 0));
        clerk.writeTo(*account, u"Welcome to the house"_s,
                      u"Your chips are play money. Ask for a deposit whenever you need more."_s);
    }

    const QDateTime now = Clock::current().dateTime();
    // Oldest first, since `remember` puts each hand in front: the one from yesterday ends up at
    // the head.
    remember({u"rizky"_s, parseCards(u"Qs Qd Qc 8h 8s 3d Kc"_s), 5'000, now.addDays(-5)});
    remember({u"dewi"_s, parseCards(u"9h 9c 9d 9s Ah 4c Jd"_s), 25'000, now.addDays(-4)});
    remember({u"budi"_s, parseCards(u"6c 7c 8c 9c Tc 2h Kd"_s), 120'000, now.addDays(-3)});
    remember({u"maya"_s, parseCards(u"Kh Ks Kd Kc 5s 7h 2d"_s), 125'000, now.addDays(-2)});
    remember({u"sari"_s, parseCards(u"As Ks Qs Js Ts 4d 7h"_s), 1'000'000, now.addDays(-1)});
}

void Backend::remember(GreatHand hand)
{
    constexpr size_t kept = 5;
    greatHands.push_front(std::move(hand));
    // The sixth hand pushes out the one at the back, which was remembered first.
    if (greatHands.size() > kept)
        greatHands.pop_back();
}

QString Backend::picturePath(const QString& name)
{
    // "demo" gives "avatar/d/demo.jpg". Both arguments are put in at once, so a "%2" within a name
    // stays as it is.
    return u"avatar/%1/%2.jpg"_s.arg(name.left(1), name);
}

} // namespace holdem::house
