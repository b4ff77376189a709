// Each board: opening it for the first time (building the window, decoding its pictures,
// the first paint), and a click on a garment through to the finished repaint.
// Runs on Qt's offscreen platform unless QT_QPA_PLATFORM says otherwise; at 2x with
// QT_QPA_PLATFORM=offscreen:configfile=tests/fixtures/offscreen-2x.json QT_SCALE_FACTOR=2.

#include "boards/boardwindow.h"
#include "qtbenchmark.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPixmapCache>
#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>

using namespace dolls;

namespace {

int itemIndex(const Wardrobe &wardrobe, const char *name)
{
    for (int i = 0; i < wardrobe.count(); ++i) {
        if (wardrobe.garment(i).name == QLatin1String(name))
            return i;
    }
    std::abort();
}

// Delivers the repaint that a change asked for, now.
void finishRepaint(QWidget *window)
{
    QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

// Shows the window and returns once it has been painted. A new window is painted when its
// platform exposes it, through the event loop: repaint() before then paints nothing.
void showAndPaint(QWidget *window)
{
    struct PaintSeen : QObject {
        bool seen = false;
        bool eventFilter(QObject *, QEvent *event) override
        {
            seen = seen || event->type() == QEvent::Paint;
            return false;
        }
    } paint;
    window->installEventFilter(&paint);
    window->show();
    while (!paint.seen)
        QCoreApplication::processEvents();
    window->removeEventFilter(&paint);
}

// Opens the board afresh each round, through to its first paint. `fromMenu`: as the program
// opens it, the menu having read every board's pictures ahead while it waited for a click;
// else none is decoded yet, as for a board opened before that. `pressed`: the board is built
// as its button is pressed, and timed from the click that comes this much later.
void openBoard(benchmark::State &state, WindowId definition, bool fromMenu, int pressed = 0)
{
    for (auto _ : state) {
        GarmentPictures pictures;
        QPixmapCache::clear(); // in case anything kept what it loaded from files: start cold
        if (fromMenu) {
            pictures.decodeAhead(content().boards);
            pictures.decode({}); // the child's moment of choosing: the pictures are read by now
        }
        std::unique_ptr<BoardWindow> board;
        if (pressed > 0) {
            board = std::make_unique<BoardWindow>(boardDefinition(definition), pictures);
            QTest::qWait(pressed);
        }
        QElapsedTimer timer;
        timer.start();
        if (!board)
            board = std::make_unique<BoardWindow>(boardDefinition(definition), pictures);
        board->setGeometry(0, 0, 800, 600);
        showAndPaint(board.get());
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        board.reset();
        QCoreApplication::processEvents();
    }
}

// Each board's opening: cold, with the garments read ahead as from the menu, and from the
// click with the board built at the press 80 ms before (a quick click).
void registerOpenings()
{
    const std::pair<const char *, WindowId> boards[] = {{"brown_boy", WindowId::Frmbboy},
                                                        {"pink_boy", WindowId::Frmpinkboy},
                                                        {"brown_girl", WindowId::Frmbgirl},
                                                        {"pink_girl", WindowId::Frmpgirl}};
    const struct {
        const char *name;
        bool fromMenu;
        int pressed;
    } ways[] = {{"BM_OpenBoardFirstTime", false, 0}, {"BM_OpenBoardFromMenu", true, 0}, {"BM_OpenBoardOnClick", true, 80}};
    for (const auto &way : ways) {
        for (const auto &[board, id] : boards) {
            benchmark::RegisterBenchmark((std::string(way.name) + '/' + board).c_str(),
                                         [id = id, way](benchmark::State &state) { openBoard(state, id, way.fromMenu, way.pressed); })
                ->UseManualTime()
                ->Unit(benchmark::kMillisecond)
                ->Iterations(30);
        }
    }
}

// A click that puts a garment on, through to the repainted board; each round also takes
// it off again (not timed), so every timed click moves it.
void BM_ClickToRepaint(benchmark::State &state, WindowId definition, const char *item)
{
    GarmentPictures pictures;
    BoardWindow board(boardDefinition(definition), pictures);
    board.setGeometry(0, 0, 800, 600);
    showAndPaint(&board);
    const Wardrobe &wardrobe = board.wardrobe();
    const int index = itemIndex(wardrobe, item);
    for (auto _ : state) {
        const QPoint wardrobePoint = wardrobe.rect(index).center();
        QElapsedTimer timer;
        timer.start();
        QTest::mouseClick(board.windowHandle(), Qt::LeftButton, {}, wardrobePoint);
        finishRepaint(&board);
        state.SetIterationTime(timer.nsecsElapsed() / 1e9);
        if (wardrobe.rect(index) != wardrobe.garment(index).putOn)
            state.SkipWithError("the click did not put the garment on");
        QTest::mouseDClick(board.windowHandle(), Qt::LeftButton, {}, wardrobe.rect(index).center());
        finishRepaint(&board);
    }
}
BENCHMARK_CAPTURE(BM_ClickToRepaint, brown_boy_jacket, WindowId::Frmbboy, "Imbkjk")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ClickToRepaint, brown_boy_socks, WindowId::Frmbboy, "Imblsok")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ClickToRepaint, pink_boy_robe, WindowId::Frmpinkboy, "Imgrobe")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ClickToRepaint, brown_girl_robe, WindowId::Frmbgirl, "robe")->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ClickToRepaint, pink_girl_bat, WindowId::Frmpgirl, "bbbat")->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    registerOpenings();
    return runQtBenchmarks(argc, argv);
}
