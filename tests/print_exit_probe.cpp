// A program that presses PRINT on a printer that has not answered when the program quits,
// and ends as main() ends the program. It writes what happens, in order, to stderr:
// "probe: printer returned" when the printer gives the page back, and "probe: torn down"
// when the program's static objects are destroyed.
//   print_exit_probe stuck   the printer never answers
//   print_exit_probe slow    it answers a little after the program has quit

#include "app/application.h"
#include "program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <thread>

namespace {

std::atomic<bool> tornDown = false;
bool stuck = false;

class LatePrinter : public dolls::Printer
{
public:
    QString print(const dolls::PrintPicture &, const std::function<bool()> &) override
    {
        using namespace std::chrono_literals;
        const auto until = std::chrono::steady_clock::now() + 1000ms;
        while (!tornDown && (stuck || std::chrono::steady_clock::now() < until))
            std::this_thread::sleep_for(5ms);
        std::fputs("probe: printer returned\n", stderr);
        return {};
    }
} printer;

struct TeardownMark {
    ~TeardownMark()
    {
        tornDown = true;
        std::fputs("probe: torn down\n", stderr);
        // Time for a printer thread that is still running to show itself.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
} mark;

} // namespace

int main(int argc, char *argv[])
{
    using namespace std::chrono_literals;
    QApplication app(argc, argv);
    dolls::setUpApplication();
    stuck = argc > 1 && std::strcmp(argv[1], "stuck") == 0;
    dolls::ProgramWindows windows([] { return &printer; }, 300ms);
    windows.show(dolls::WindowId::Frmdoll);
    QTimer::singleShot(0, [&] { windows.window(dolls::WindowId::Frmdoll)->findChild<QAbstractButton *>("Cmdprint")->click(); });
    QTimer::singleShot(400ms, &app, [] { QCoreApplication::exit(0); });
    return windows.exec();
}
