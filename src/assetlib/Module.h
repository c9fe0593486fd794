#pragma once

#include <QString>

#include <optional>

namespace holdem {

/// A loaded module: a bundle of art, whose `manifest.json` names the class at its root:
///
///     { "rootClass": "com.quarven.poker.table.TableView" }
///
/// The class itself is linked into the program and carries the same text as `static constexpr QStringView kClassName`.
/// A bundle holds data only; no code is ever loaded from one.
struct Module {
    QString name;
    QString rootClass;

    /// Reads the manifest of a module whose files are mounted; nothing when it is missing or names no class.
    static std::optional<Module> read(const QString& name);
};

} // namespace holdem
