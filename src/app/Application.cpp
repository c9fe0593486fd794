/*
 * Opens the program's window and puts the account front-end on its stage, with a factory from
 * which the front-end can make the poker client. The window is shown before the front-end is
 * built.
 */
#include "app/Application.h"

#include "platform/core/Desktop.h"
#include "platform/scene/Art.h"
#include "poker/client/PokerLoader.h"

#include <QIcon>
#include <QScreen>

namespace holdem {
namespace {

std::unique_ptr<Node> makePokerClient(login::LoginRoot& frontEnd)
{
    auto client = std::make_unique<PokerLoader>();
    // The client only signals that it is done; this connection is what leads back to the
    // front-end.
    QObject::connect(client.get(), &PokerLoader::handedBack, &frontEnd, &login::LoginRoot::exitTXH);
    return client;
}

QSize startingSize(const QScreen& screen)
{
    const QSize roomy = (Stage::kRect.size() * 1.5).toSize();
    // One and a half times the stage has to fit in 90% of the free screen: 1200 by 900 needs about
    // 1334 by 1000.
    const bool fits = QRect({}, screen.availableSize() * 0.9).contains(QRect({}, roomy));
    return fits ? roomy : Stage::kRect.size().toSize();
}

} // namespace

Application::Application() : Application(makePokerClient) {}

Application::Application(login::LoginRoot::ClientFactory makeClient)
{
    stage_.setWindowTitle(u"Texas Hold'em"_s);
    stage_.setWindowIcon(QPixmap::fromImage(Art(u"app/icon"_s).snapshot(2)));
    stage_.setMinimumSize((Stage::kRect.size() * 0.75).toSize());
    QObject::connect(&stage_, &Stage::backPressed, &Desktop::current(), &Desktop::backPressed);

    // The desktop brings the window up while the fonts are loaded and the front-end is built.
    stage_.resize(startingSize(*stage_.screen()));
    stage_.show();
    frontEnd_ = stage_.root().add<login::LoginRoot>(u"root"_s, std::move(makeClient));
}

} // namespace holdem
