#include "app/Application.h"

#include "platform/core/Desktop.h"
#include "platform/scene/Art.h"
#include "poker/client/PokerLoader.h"

#include <QIcon>

namespace holdem {
namespace {

std::unique_ptr<Node> makePokerClient(login::LoginRoot& frontEnd)
{
    auto client = std::make_unique<PokerLoader>();
    QObject::connect(client.get(), &PokerLoader::handedBack, &frontEnd, &login::LoginRoot::exitTXH);
    return client;
}

} // namespace

Application::Application() : Application(makePokerClient) {}

Application::Application(login::LoginRoot::ClientFactory makeClient)
{
    stage_.setWindowTitle(u"Texas Hold'em"_s);
    stage_.setWindowIcon(QPixmap::fromImage(Art(u"app/icon"_s).snapshot(2)));
    stage_.setMinimumSize((Stage::kRect.size() * 0.75).toSize());
    QObject::connect(&stage_, &Stage::backPressed, &Desktop::current(), &Desktop::backPressed);

    frontEnd_ = stage_.root().add<login::LoginRoot>(u"root"_s, std::move(makeClient));
}

} // namespace holdem
