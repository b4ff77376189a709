#include "language.h"

#include <QCoreApplication>
#include <QFileInfo>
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
};

Installed &installed()
{
    static Installed current;
    return current;
}

bool isTranslated(const QString &language)
{
    for (const char *code : translatedLanguages) {
        if (language == QLatin1String(code))
            return true;
    }
    return false;
}

} // namespace

QString translationFor(const QStringList &uiLanguages)
{
    for (QString wanted : uiLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        const QString base = wanted.section(QLatin1Char('_'), 0, 0).toLower();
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
        for (const char *code : translatedLanguages) {
            if (QString::fromLatin1(code).section(QLatin1Char('_'), 0, 0) == base)
                return QString::fromLatin1(code);
        }
    }
    return {};
}

bool useLanguage(const QString &language)
{
    Installed &current = installed();
    if (current.translator) {
        QCoreApplication::removeTranslator(current.translator.get());
        current.translator.reset();
        current.language.clear();
    }
    if (language.isEmpty() || !isTranslated(language))
        return language.isEmpty();
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral(":/i18n/dolls_%1.qm").arg(language)))
        return false;
    QCoreApplication::installTranslator(translator.get());
    current.translator = std::move(translator);
    current.language = language;
    return true;
}

QString currentLanguage()
{
    return installed().language;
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
