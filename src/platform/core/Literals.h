#pragma once

#include <QString>

namespace holdem {

/// `u"text"_s` is a QString and `"bytes"_ba` a QByteArray, neither of which allocates.
using namespace Qt::Literals::StringLiterals;

} // namespace holdem
