#pragma once

// How GoogleTest prints the project's values. Include it in every test that compares them.

#include "platform/core/Value.h"

#include <QByteArray>
#include <QString>

#include <ostream>

void PrintTo(const QString& text, std::ostream* out);
void PrintTo(const QByteArray& bytes, std::ostream* out);

namespace holdem {

void PrintTo(const Value& value, std::ostream* out);

} // namespace holdem
