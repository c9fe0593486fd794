#include "app/Application.h"

#include "platform/core/Desktop.h"
#include "platform/scene/Art.h"

#include <QIcon>

namespace holdem {

Application::Application() : Application([](login::LoginRoot&) { return nullptr; }) {}

Application::Application(login::LoginRoot::ClientFactory makeClient)
{
    stage_.setWindowTitle(u"Texas Hold'em"_s);
    stage_.setWindowIcon(QPixmap::fromImage(Art(u"app/icon"_s).snapshot(2)));
    stage_.setMinimumSize((Stage::kRect.size() * 0.75).toSize());
    QObject::connect(&stage_, &Stage::backPressed, &Desktop::current(), &Desktop::backPressed);

    frontEnd_ = stage_.root().add<login::LoginRoot>(u"root"_s, std::move(makeClient));
}

} // namespace holdem
