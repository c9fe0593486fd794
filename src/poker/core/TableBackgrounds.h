#pragma once

#include "platform/core/Literals.h"

#include <QStringList>

namespace holdem {

/// The pictures behind the different kinds of table, as addresses in the data folder.
struct TableBackgrounds {
    QString stdTableBG = u"images/table01.jpg"_s;
    QString vipTableBG = stdTableBG;
    QString tnyTableBG = stdTableBG; ///< Tournaments.
    QString so1TableBG = stdTableBG; ///< The three shootout stages.
    QString so2TableBG = stdTableBG;
    QString so3TableBG = stdTableBG;
    QStringList arrTableBG; ///< One for each table, when the loader was given any.
};

} // namespace holdem
