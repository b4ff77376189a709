#include "application.h"

#include <QApplication>
#include <QFont>
#include <QGuiApplication>
#include <QPluginLoader>
#include <QStyle>
#include <QStyleFactory>

namespace dolls {

void setUpApplication()
{
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setPalette(QApplication::style()->standardPalette());
    QGuiApplication::setQuitOnLastWindowClosed(false);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.dressingupdolls.DressingUpDolls"));

    // A Helvetica-like bold sans for "NewZurica", a rounded friendly face for "Olive MN".
    QFont::insertSubstitutions(QStringLiteral("NewZurica"),
                               {QStringLiteral("Nimbus Sans"), QStringLiteral("Liberation Sans"),
                                QStringLiteral("Arial"), QStringLiteral("Helvetica")});
    QFont::insertSubstitutions(QStringLiteral("Olive MN"),
                               {QStringLiteral("Comic Neue"), QStringLiteral("Comic Sans MS"),
                                QStringLiteral("Chalkboard")});
}

QObject *programModule(const QString &name)
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString &place : {program, program + QStringLiteral("/" DOLLS_MODULE_FROM_PROGRAM)}) {
        // Never unloaded: a module's libraries are not made to be taken out of a running program.
        if (QObject *module = QPluginLoader(place + QLatin1Char('/') + name).instance())
            return module;
    }
    return nullptr;
}

} // namespace dolls
