/*
 * Puts the quit, keep-awake, browser and file dialog requests of `Desktop`, and its questions
 * about the machine, in one object that the program creates once at start.
 */
#pragma once

#include "platform/core/Desktop.h"

#include <memory>

namespace holdem {

/// The desktop that the program really runs on.
class SystemDesktop : public Desktop {
public:
    void exit() override;
    void setKeepAwake(bool awake) override;
    QString cpuArchitecture() const override;
    std::chrono::milliseconds doubleClickInterval() const override;
    int doubleClickDistance() const override;
    void openInBrowser(const QUrl& address) override;
    void chooseFile(const QString& description, const QStringList& patterns, QObject* owner,
                    std::function<void(const QString&)> chosen) override;

private:
    // Owned here, so it ends with this object at the latest.
    std::unique_ptr<QObject> screenSaverHold_;
};

} // namespace holdem
