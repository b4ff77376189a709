#include "language.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <memory>

namespace dolls {

namespace {

constexpr const char *pictureWords[] = {
    QT_TRANSLATE_NOOP("Pictures", "BOY DOLLS"),
    QT_TRANSLATE_NOOP("Pictures", "GIRL DOLLS"),
    QT_TRANSLATE_NOOP("Pictures", "PRINT A PAGE\nOF BOYS\nCLOTHES"),
    QT_TRANSLATE_NOOP("Pictures", "PRINT A PAGE\nOF GIRLS\nCLOTHES"),
    QT_TRANSLATE_NOOP("Pictures", "PRINT ALL\nTHE\nDOLLS"),
    QT_TRANSLATE_NOOP("Pictures", "PRINT\nSOME MORE\nCLOTHES"),
    QT_TRANSLATE_NOOP("Pictures", "HELP"),
    QT_TRANSLATE_NOOP("Pictures", "GOODBYE!"),
    QT_TRANSLATE_NOOP("Pictures", "cut a slit"),
};

struct Installed {
    QString language;
    std::unique_ptr<QTranslator> translator;
    std::unique_ptr<QTranslator> qtTranslator; // Qt's own strings, from qt6-translations-l10n
};

Installed &installed()
{
    static Installed current;
    return current;
}

bool isTranslated(const QString &language)
{
    return translatedLanguages().contains(language);
}

} // namespace

QStringList translatedLanguages()
{
    static const QStringList languages = [] {
        QStringList found;
        const QStringList files = QDir(QStringLiteral(":/i18n")).entryList({QStringLiteral("dolls_*.qm")}, QDir::Files, QDir::Name);
        for (const QString &file : files)
            found << file.mid(6, file.size() - 6 - 3); // "dolls_pt_BR.qm": "pt_BR"
        return found;
    }();
    return languages;
}

QString translationFor(const QStringList &uiLanguages)
{
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        QString base = wanted.section(QLatin1Char('_'), 0, 0).toLower();
        // Norwegian goes by several codes: "no" for the language as a whole, "nn" for
        // Nynorsk, which a child reads well enough in Bokmål.
        if (base == QLatin1String("no") || base == QLatin1String("nn"))
            base = QStringLiteral("nb");
        if (base == QLatin1String("en"))
            return {};
        // "pt_BR" has its own translation; other languages go by their base ("de_AT": "de"),
        // and a child in Portugal reads the Brazilian words rather than English ones.
        const QStringList parts = wanted.split(QLatin1Char('_'));
        const QString withCountry = parts.size() > 1 ? base + QLatin1Char('_') + parts.last().toUpper() : base;
        if (isTranslated(withCountry))
            return withCountry;
        if (isTranslated(base))
            return base;
        for (const QString &code : translatedLanguages()) {
            if (code.section(QLatin1Char('_'), 0, 0) == base)
                return code;
        }
    }
    return {};
}

bool useLanguage(const QString &language)
{
    Installed &current = installed();
    for (std::unique_ptr<QTranslator> *slot : {&current.translator, &current.qtTranslator}) {
        if (*slot) {
            QCoreApplication::removeTranslator(slot->get());
            slot->reset();
        }
    }
    current.language.clear();
    if (language.isEmpty() || !isTranslated(language))
        return language.isEmpty();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/dolls_%1.qm").arg(language)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    current.translator = std::move(translator);
    current.language = language;

    // Qt's own strings, where the system has them in this language ("qt_pt_BR.qm"); a
    // missing catalogue leaves them in English and is no fault.
    auto qt = std::make_unique<QTranslator>();
    if (qt->load(QLocale(language), QStringLiteral("qt"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(qt.get());
        current.qtTranslator = std::move(qt);
    }
    return true;
}

QString currentLanguage()
{
    return installed().language;
}

QLocale currentLocale()
{
    const QString &language = installed().language;
    return language.isEmpty() ? QLocale(QLocale::English) : QLocale(language);
}

QString localPicture(const QString &english)
{
    const QString &language = installed().language;
    if (language.isEmpty())
        return english;
    // ":/pictures/menu-background.jpg" in French is ":/pictures/fr/menu-background.jpg".
    const qsizetype slash = english.lastIndexOf(QLatin1Char('/'));
    const QString local = english.left(slash + 1) + language + english.mid(slash);
    return QFileInfo::exists(local) ? local : english;
}

std::span<const char *const> paintedWords()
{
    return pictureWords;
}

} // namespace dolls
