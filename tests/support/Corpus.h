#pragma once

#include "platform/core/Value.h"

#include <QByteArray>
#include <QMap>

#include <vector>

namespace holdem {

/// The files of one folder of fuzz/corpus, by name.
QMap<QString, QByteArray> corpus(const QString& folder);

/// The sample replies in one file of fuzz/corpus/answers.
std::vector<Value> sampleReplies(const QString& file);

} // namespace holdem
