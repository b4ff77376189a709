/*
 * Looks for the plugin file dolls-printer in the program's directory, then in the module directory
 * beneath it, and returns the first one whose instance implements Printer; when neither does, it
 * warns and returns null.
 */
#include "printermodule.h"

#include <QCoreApplication>
#include <QPluginLoader>

namespace dolls {

Printer *systemPrinter()
{
    const QString program = QCoreApplication::applicationDirPath();
    for (const QString &place : {program, program + QStringLiteral("/" DOLLS_MODULE_FROM_PROGRAM)}) {
        QPluginLoader module(place + QStringLiteral("/dolls-printer"));
        if (auto *printer = qobject_cast<Printer *>(module.instance()))
            return printer;
    }
    qWarning("the printing module is missing");
    return nullptr;
}

} // namespace dolls
