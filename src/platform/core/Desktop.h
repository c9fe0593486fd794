#pragma once

#include "platform/core/Service.h"

#include <QObject>
#include <QStringList>
#include <QUrl>

#include <chrono>
#include <functional>

namespace holdem {

/// What the program asks of the machine it runs on. The application supplies the real one, a test a recording one.
class Desktop : public QObject, public Service<Desktop> {
    Q_OBJECT

public:
    /// Ends the application.
    virtual void exit() = 0;
    virtual void setKeepAwake(bool awake) = 0;
    /// "ARM", or "x86" for everything else.
    virtual QString cpuArchitecture() const = 0;
    /// The longest pause between the two clicks of a double click that the user has set, up to half a second.
    virtual std::chrono::milliseconds doubleClickInterval() const = 0;
    /// How far apart, in the window's pixels, the presses of a double click may lie: a hand moves the mouse a little.
    virtual int doubleClickDistance() const = 0;

    /// Shows an address in the system's browser, unchecked: go through `Http`, which lets only web addresses pass.
    virtual void openInBrowser(const QUrl& address) = 0;

    /// Lets the user pick one file that matches `patterns` ("*.jpg"). `chosen` gets its path; it is not called when
    /// the user cancels or `owner` has ended.
    virtual void chooseFile(const QString& description, const QStringList& patterns, QObject* owner,
                            std::function<void(const QString&)> chosen) = 0;

signals:
    /// The hardware Back key was pressed.
    void backPressed();
};

} // namespace holdem
