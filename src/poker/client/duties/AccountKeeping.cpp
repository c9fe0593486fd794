/*
 * Copies the viewer's account from the server's answers into the shared state. Both kinds of
 * answer pass through copy() for their common fields; a login answer then replaces the friends
 * store and asks for the lobby's tables, while a refresh only refills the store.
 */
#include "poker/client/duties/AccountKeeping.h"

#include "poker/client/duties/FriendKeeping.h"
#include "poker/protocol/Message.h"
#include "poker/protocol/PokerConnectionManager.h"
#include "poker/protocol/Request.h"
#include "toolkit/RunningText.h"

namespace holdem {

void AccountKeeping::onMessage(const Message& message)
{
    message.deliver(this, &AccountKeeping::handleLogin, &AccountKeeping::handleData);
}

void AccountKeeping::startRefreshing()
{
    timerUserPresence_.startRepeating(1min, [this] { send(ScekxLogin2{}); });
}

void AccountKeeping::handleLogin(const RLogin& login)
{
    copy(login);
    pgData.chipConvert = login.chipConvert;
    pgData.bonus = login.bonus;
    pgData.isVip = login.isVip;
    pgData.vipName = login.vipName;
    pgData.vipDays = login.vipDays;
    pgData.vipStatusMsg = login.vipStatusMsg;
    pgData.hideVip = login.hideVip;
    pgData.jt = login.jt;
    pgData.serverName = login.curServer;
    pgData.serverInfo = login.serverInfo;
    pgData.badWords = login.badWords;
    pgData.chatStat = login.chatStat;
    pgData.chatPop = login.chatPop;
    pgData.gamechat = toWhole(login.gamechat);

    friends_.onInitQuadrin(login.flist);
    // On a connection's first join RoomEntry leaves this request to the login answer, so without
    // it the lobby would not ask for its tables.
    pcmConnect.getLobbyRooms();
}

void AccountKeeping::handleData(const RLogData& data)
{
    copy(data);
    friends_.refill(data.flist);
}

void AccountKeeping::copy(const AccountData& account)
{
    pgData.name = account.name;
    pgData.playLevel = account.playLevel;
    pgData.points = account.points;
    pgData.deposit = account.deposit;
    pgData.rejoinRoom = account.rejoinRoom;
    pgData.usersOnline = account.usersOnline;
    // An answer without a text empties the stored one but leaves the running line as it is.
    pgData.usersText = account.usersText.value_or(QString());
    if (account.usersText)
        runningText_.start(*account.usersText);
}

} // namespace holdem
