#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>
#include <span>

namespace dolls {

// The languages the program is translated into, as their translation files name them
// ("fr", "pt_BR"): one for every translations/dolls_<language>.ts compiled in, in order.
QStringList translatedLanguages();

// Which translation serves a user who reads the given languages, in order of preference
// (as QLocale::uiLanguages() lists them, "fr-FR" or "fr_FR"): the first one translated,
// in another country's version where need be, or none (English) when English or
// nothing translated comes first.
QString translationFor(const QStringList &uiLanguages);

// Makes `language` (one of translatedLanguages(), or empty for English) the language of
// every window built from now on: loads its translation from the resources in place of
// the previous one, and Qt's own translation of the strings Qt provides (the names of
// standard actions that screen readers speak, say) where the system has one. Returns
// false, and keeps English, where the program has no translation.
bool useLanguage(const QString &language);

// The language in use; empty for English.
QString currentLanguage();

// The locale of the program's language: English where it shows no translation.
QLocale currentLocale();

// A picture's resource path in the language in use: its own version where the picture
// has words painted in it, else the English one.
QString localPicture(const QString &english);

// The words painted into the pictures of the menu and the girls' clothes sheet, in the
// "Pictures" context; line breaks are where the painted lines break.
std::span<const char *const> paintedWords();

} // namespace dolls
