#include "app/Application.h"

#include "platform/core/Desktop.h"
#include "platform/scene/Art.h"

#include <QIcon>

namespace holdem {

Application::Application()
{
    stage_.setWindowTitle(u"Texas Hold'em"_s);
    stage_.setWindowIcon(QPixmap::fromImage(Art(u"app/icon"_s).snapshot(2)));
    stage_.setMinimumSize((Stage::kRect.size() * 0.75).toSize());
    QObject::connect(&stage_, &Stage::backPressed, &Desktop::current(), &Desktop::backPressed);
}

} // namespace holdem
