#pragma once

#include "assetlib/LibraryManager.h"
#include "platform/core/Assets.h"
#include "platform/core/Clock.h"
#include "platform/core/Desktop.h"
#include "platform/core/Literals.h"
#include "platform/core/LocalStore.h"
#include "platform/core/Random.h"
#include "platform/core/Settings.h"
#include "platform/net/Http.h"
#include "support/FakeAudio.h"
#include "support/Printers.h"

#include <QTemporaryDir>

#include <functional>

namespace holdem {

/// A desktop that only notes what it was asked for.
class FakeDesktop : public Desktop {
public:
    void exit() override { exited = true; }
    void setKeepAwake(bool awake) override { keptAwake = awake; }
    QString cpuArchitecture() const override { return architecture; }
    Milliseconds doubleClickInterval() const override { return clickInterval; }
    int doubleClickDistance() const override { return clickDistance; }
    void openInBrowser(const QUrl& address) override { opened.append(address); }
    void chooseFile(const QString&, const QStringList&, QObject*, std::function<void(const QString&)> chosen) override
    {
        if (!fileToChoose.isEmpty())
            chosen(std::exchange(fileToChoose, {}));
    }

    bool exited = false;
    bool keptAwake = false;
    QString architecture = u"x86"_s;
    Milliseconds clickInterval = 400ms; ///< a desktop's usual setting
    int clickDistance = 5;              ///< pixels, likewise
    QList<QUrl> opened;
    QString fileToChoose; ///< The answer of the next chooser only. Empty stands for a cancelled choice.
};

/// Every service, set up for a test: time stands still, chance is seeded and nothing outlives the test.
/// Make it before anything that uses a service.
struct Environment {
    QTemporaryDir folder;
    Settings settings;
    Clock clock{Clock::Mode::Frozen};
    Random random{1};
    LocalStore store{folder.filePath(u"records"_s)};
    Assets assets;
    FakeDesktop desktop;
    Http http;
    FakeAudio audio;
    LibraryManager libraries;
};

/// Handles events, without moving the clock, until `done` holds. False when ten real seconds pass first.
[[nodiscard]] bool waitUntil(const std::function<bool()>& done);

/// Handles events until none is left, deferred deletions included.
void drainEvents();

} // namespace holdem
