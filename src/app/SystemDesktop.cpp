#include "app/SystemDesktop.h"

#include "platform/core/Literals.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileDialog>
#include <QStyleHints>
#include <QSysInfo>

#include <algorithm>

namespace holdem {
namespace {

/// The longest that a double click is taken to last. Controls that hold clicks back for a double click's time after
/// they change would, with a setting of a second or two made for slow hands, eat the first deliberate click of each
/// change; half a second still covers the quickest second click that was aimed at what lay there before.
constexpr std::chrono::milliseconds kLongestDoubleClick{500};

/// Asks the screen saver to stay off. It lets go when the asking connection closes, so the hold has its own.
class ScreenSaverHold : public QObject {
public:
    ScreenSaverHold()
    {
        const QString service = u"org.freedesktop.ScreenSaver"_s;
        auto request =
            QDBusMessage::createMethodCall(service, u"/org/freedesktop/ScreenSaver"_s, service, u"Inhibit"_s);
        request << u"holdem"_s << u"A game is in progress"_s;
        QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_).send(request);
    }
    ~ScreenSaverHold() override { QDBusConnection::disconnectFromBus(name_); }

private:
    QString name_ = u"keep-awake"_s;
};

} // namespace

void SystemDesktop::exit()
{
    QCoreApplication::exit();
}

void SystemDesktop::setKeepAwake(bool awake)
{
    if (!awake)
        screenSaverHold_.reset();
    else if (!screenSaverHold_ && qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"))
        screenSaverHold_ = std::make_unique<ScreenSaverHold>();
}

QString SystemDesktop::cpuArchitecture() const
{
    return QSysInfo::currentCpuArchitecture().startsWith(u"arm") ? u"ARM"_s : u"x86"_s;
}

std::chrono::milliseconds SystemDesktop::doubleClickInterval() const
{
    return std::min(std::chrono::milliseconds(QGuiApplication::styleHints()->mouseDoubleClickInterval()),
                    kLongestDoubleClick);
}

int SystemDesktop::doubleClickDistance() const
{
    return QGuiApplication::styleHints()->mouseDoubleClickDistance();
}

void SystemDesktop::openInBrowser(const QUrl& address)
{
    QDesktopServices::openUrl(address);
}

void SystemDesktop::chooseFile(const QString& description, const QStringList& patterns, QObject* owner,
                               std::function<void(const QString&)> chosen)
{
    auto* dialog = new QFileDialog(QApplication::activeWindow(), description, QDir::homePath(),
                                   u"%1 (%2)"_s.arg(description, patterns.join(u' ')));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setOption(QFileDialog::HideNameFilterDetails); // the description names the kinds already
    dialog->setFileMode(QFileDialog::ExistingFile);
    connect(dialog, &QFileDialog::fileSelected, owner, std::move(chosen));
    connect(owner, &QObject::destroyed, dialog, &QDialog::reject);
    dialog->open();
}

} // namespace holdem
