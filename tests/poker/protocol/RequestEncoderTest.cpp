#include "poker/protocol/RequestEncoder.h"

#include "poker/protocol/Request.h"
#include "support/Printers.h"

#include <gmock/gmock.h>

namespace holdem {
namespace {

/// "extension command name=value ...", with the parameters sorted and texts in quotes.
QString wireForm(const Request& request)
{
    const auto call = encodeRequest(request, "K");
    if (!call)
        return "nothing";
    QStringList params;
    for (const auto& [name, value] : call->params.fields())
        params << name + '=' + (value.isText() ? '\'' + value.toText() + '\'' : value.toText());
    params.sort(Qt::CaseInsensitive);
    return (QStringList{call->extension, call->command} + params).join(' ');
}

TEST(RequestEncoder, GivesEachRequestItsExtensionCommandAndParameters)
{
    const SCreateGroupRoom group{"n", "p", 1, 2, 3, 4, 5};
    // clang-format off
    const std::pair<Request, const char*> cases[] = {
        {SSuperJoinRoom{7, "p", "j"}, "txh_ext superJoin autoRoom=1 jt='j' key='K' pass='p' roomId=7"},
        {SGetRoomInfo{7}, "texasLogin getRoomInfo id=7 key='K'"},
        {SGetRoomInfo2{7}, "txh_ext getRoomInfo2 id=7 key='K'"},
        {SDisplayRoomList{}, "texasLogin displayRoomList key='K'"},
        {SPickRoom{}, "txh_ext pickRoom _cmd='pickRoom' key='K'"},
        {SCreateBucketRoom{3}, "roomCreator createBucketRoom bucket=3"},
        {SServerList{}, "txh_ext getServerList _cmd='getServerList' key='K'"},
        {SEventList{}, "txh_ext getTopEvent _cmd='getTopEvent' key='K'"},
        {ScekxLogin{"base"}, "txh_ext cekUserLogin _cmd='cekUserLogin' key='K' paths='base' test='ada'"},
        {ScekxLogin2{}, "txh_ext cekUserData _cmd='cekUserData' key='K'"},
        {SCekChat{}, "txh_ext cekChat _cmd='cekChat' key='K'"},
        {SSetUserProps{"a", 1, "b", "c", 2, "d", "e", 3, 4, "f", 5},
         "texasLogin setUserProps capabilities=4 clientType='f' firstTimePlayer=5 network='b' pic_lrg_url='c' "
         "pic_url='a' profile_url='d' protoVersion=3 rank=1 sn_id=2 tourneyState='e'"},

        {SReplayState{}, "txh_ext replayState key='K'"},
        {SSit{12'345'678'901}, "txh_ext sit _cmd='sit' buyIn=12345678901 key='K' sitNo=-1"},
        {SStandUp{"j"}, "txh_ext standUp jt='j' key='K'"},
        {SAction{-1, "f", "j"}, "txh_ext act _cmd='act' action='f' chips=-1 jt='j' key='K'"},
        {SBetJackpot{"2"}, "txh_ext betJackpot _cmd='betJackpot' action='2' key='K'"},
        {SGetUsersInRoom{"u", 7}, "txh_ext getUsersInRoom key='K' roomid=7 userid='u'"},
        {SGetUsersWaiting{"u", 7}, "txh_ext getUsersWaiting key='K' roomid=7 userid='u'"},
        {SGetCardOptions{"q"}, "txh_ext getCardOptions _cmd='getCardOptions' key='K' qid='q'"},

        {SCreateRoom{"n", "p", 25, 70, 9, 30, 501},
         "txh_ext createRoom bigBlind=70 Cost=30 key='K' maxBuyin=10000 maxPlayers=9 name='n' pwd='p' smallBlind=25 "
         "tId=501"},
        {SUpdateTable{"n", 30}, "txh_ext updateRoom Cost=30 key='K' name='n' tId="},
        {SChangePass{"a", "b", "c"}, "txh_ext editRoom key='K' newP2='c' newP='b' oldP='a'"},
        {SGetRoomPass{7}, "texasLogin getRoomPass key='K' rid=7"},
        {group, "roomCreator createGroupRoom bigBlind=2 gid=5 maxBuyin=3 maxPlayers=4 name='n' pwd='p' smallBlind=1"},
        {SCreateNetworkRoom{group},
         "roomCreator createNetworkRoom bigBlind=2 gid=5 maxBuyin=3 maxPlayers=4 name='n' pwd='p' smallBlind=1"},

        {SAddPoints{5e15}, "txh_ext addPoints key='K' point=5000000000000000"},
        {SClearPoints{}, "txh_ext clearPoints cmd='SClearPoints' key='K'"},
        {SGiftChips{50, "f"}, "gameRoom giftChips amt=50 toFbid='f'"},

        {SAddBuddy{"q"}, "txh_ext addBuddy _cmd='addBuddy' key='K' qid='q'"},
        {SAcceptBuddy{"q", "n"}, "txh_ext acceptBuddy _cmd='acceptBuddy' key='K' name='n' qid='q'"},
        {SIgnoreBuddy{"q"}, "txh_ext ignoreBuddy _cmd='ignoreBuddy' key='K' qid='q'"},
        {SIgnoreAllBuddy{}, "txh_ext ignoreAllBuddy _cmd='ignoreAllBuddy' key='K'"},
        {SSendInvite{"q", "m"}, "txh_ext sendInvite _cmd='sendInvite' key='K' msg='m' qid='q'"},
        {SBuyEmo{1, 104, "q", 3, "Cry"}, "txh_ext buyEmo _cmd='buyEmo' fromsit=3 key='K' number=104 str='Cry' tosit=3"},
        {SShowGift3{8, true}, "txh_ext showGift3 _cmd='showGift3' gift=8 key='K'"},
        {SHideVIP{1}, "gameRoom hideVIP _cmd='hideVIP' hide=1"},

        {SReport{12, "m", 7}, "txh_ext reportError _cmd='reportError' key='K' mes='m' periode=12 rid=7"},
        {SReportUser{"a", "b", "c"},
         "gameRoom reportUser _cmd='reportUser' uid_abuser='b' uid_reporter='a' userName='c'"},
        {SAlertPublished{"a b"}, "gameRoom alertPublished _cmd='alertPublished' alertName='a%20b'"},
        {SKick{"i", "m"}, "$dmn kick id='i' msg='m'"},

        {SGetShootoutConfig{}, "texasLogin getShootoutConfig _cmd='getShootoutConfig'"},
        {SGetUserShootoutState{}, "texasLogin getUserShootoutState _cmd='getUserShootoutState'"},
        {SPickRoomShootout{1, 2}, "texasLogin pickRoom _cmd='pickRoom' id=1 idVersion=2 key='K'"},
        {SRegList{}, "tournament reglist"},
        {SPayoutStruct{}, "tournament payoutStruct"},
        {SRoomList{}, "tournament roomlist"},
        {SClientData{}, "tournament clientdata intro='intro'"},

        {SShowEmo{}, "nothing"},
        {SSitShootout{}, "nothing"},
        {SBuyGift2{}, "nothing"},

        // An amount that came unreadable from the server, or below nothing, goes out in no request.
        {SSit{kNaN}, "nothing"},
        {SSit{-200}, "nothing"},
        {SSit{0, 3}, "txh_ext sit _cmd='sit' buyIn=0 key='K' sitNo=3"},
        {SAction{kNaN, "c", "j"}, "nothing"},
        {SCreateRoom{"n", "p", 1e306, 2, 9, 30}, "nothing"},
        {SGiftChips{std::numeric_limits<double>::infinity(), "f"}, "nothing"},
    };
    // clang-format on
    for (const auto& [request, expected] : cases)
        EXPECT_EQ(wireForm(request), expected);
}

} // namespace
} // namespace holdem
