#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>

namespace holdem {

/// The UI texts of one language under case-sensitive keys: `langs["l_call"]`.
///
/// Texts hold no placeholders: a reader joins values on, which is why some end in a blank.
/// Copies share their data, so the table is cheap to hold by value.
class Langs {
public:
    /// The key's text; empty when the language lacks it, since no language falls back on another.
    QString operator[](const char* key) const { return texts_.value(key); }

    bool contains(const char* key) const { return texts_.contains(key); }
    qsizetype size() const { return texts_.size(); }

    void set(const char* key, const QString& text) { texts_.insert(key, text); }

private:
    QHash<QByteArray, QString> texts_;
};

/// Fills a `Langs` table with the texts of one language.
class bahasa {
public:
    /// "CHT", "CHS" and "IND" select their language; any other code selects English.
    bahasa(const QString& code, Langs& target);

    /// A new table in the language of `code`.
    static Langs table(const QString& code);

    static void ing(Langs& target); ///< English
    static void ind(Langs& target); ///< Indonesian
    static void cht(Langs& target); ///< Traditional Chinese
    static void chs(Langs& target); ///< Simplified Chinese
};

} // namespace holdem
