/*
 * Checks that the desktop passes on the double-click interval of Qt's style hints, but no more
 * than 500 ms of it.
 */
#include "app/SystemDesktop.h"

#include <QGuiApplication>
#include <QStyleHints>

#include <gtest/gtest.h>

namespace holdem {
namespace {

using namespace std::chrono_literals;

TEST(SystemDesktop, TakesTheDoubleClickIntervalThatTheUserSetUpToHalfASecond)
{
    QStyleHints& hints = *QGuiApplication::styleHints();
    // The hints belong to the whole application, so the old value is put back at the end;
    // `EXPECT_EQ` lets a failing row still get there.
    const int set = hints.mouseDoubleClickInterval();
    const struct {
        int interval;
        std::chrono::milliseconds taken;
    } rows[] = {{250, 250ms}, {500, 500ms}, {2'000, 500ms}};
    for (const auto& [interval, taken] : rows) {
        hints.setMouseDoubleClickInterval(interval);
        EXPECT_EQ(SystemDesktop().doubleClickInterval(), taken) << interval;
    }
    hints.setMouseDoubleClickInterval(set);
}

} // namespace
} // namespace holdem
