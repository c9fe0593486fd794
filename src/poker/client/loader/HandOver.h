#pragma once

#include "platform/core/Value.h"
#include "poker/core/TableBackgrounds.h"

namespace holdem {

/// The launch parameters, from the record that the account front-end has left in the local store.
Value readHandOver();

/// The backgrounds that the loader's own parameters ask for: `loadTable` lists picture names, and `arrTable` has, for
/// each table, an index into that list. Without them every table has the standard background.
TableBackgrounds readTableBackgrounds(const Value& loadParameters);

} // namespace holdem
