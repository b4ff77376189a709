#include "printermodule.h"

#include <QCoreApplication>
#include <QLibrary>

namespace dolls {

PrinterSource systemPrinter()
{
    return []() -> Printer & {
        static Printer *opened = nullptr;
        if (opened)
            return *opened;
        const QString program = QCoreApplication::applicationDirPath();
        const QStringList places{program, program + QStringLiteral("/" DOLLS_MODULE_FROM_PROGRAM)};
        for (const QString &place : places) {
            QLibrary module(place + QStringLiteral("/dolls-printer"));
            if (!module.load())
                continue;
            using Open = Printer *(*)();
            if (auto open = reinterpret_cast<Open>(module.resolve("dolls_open_printer"))) {
                opened = open();
                return *opened;
            }
        }
        throw PrintError("the printing module is missing");
    };
}

} // namespace dolls
