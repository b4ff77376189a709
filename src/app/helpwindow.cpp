/*
 * Builds the help window from its table definition: two word-wrapped plain-text labels and the
 * command buttons, the first of which becomes the way back to the menu. The texts are only marked
 * for translation here and are looked up in formLoad, so the translator installed when the window
 * loads decides the language shown.
 */
#include "helpwindow.h"

#include "controls.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>

namespace dolls {

namespace {

// What the help window says, exactly as it is shown.
const char *const helpText1 = QT_TRANSLATE_NOOP(
    "Help",
    "To dress the dolls, click on their clothes ,to undress them , double click!      You can print out "
    "your dolls on paper or thin card ,to play with away from the computer. Make sure your printer is "
    "connected and turned on! Press the print button. Once your dolls are printed, if you have printed "
    "them on ordinary paper, stick to thin card, cut out and stand on the stands.You can also print them "
    "and cover them in clear stick-on plastic.Then print the clothes onto that no-glue sticker paper and "
    "dress your dolls that way.You dont need to cut out the tabs around the edge of the clothes if you do "
    "it that way! ");

// Same "Help" context as the first paragraph, so the translate calls in formLoad find both.
const char *const helpText2 = QT_TRANSLATE_NOOP(
    "Help",
    "There are a lot of clothes to cut out.The tabs are to wrap around the dolls shoulders ,waists and "
    "ankles. You do not need to put the clothes on card, just cut them out.  Have fun!");

QLabel *makeLabel(const LabelRow &row, QWidget *parent)
{
    // Parented to the window, so the label is deleted along with it.
    auto *label = new QLabel(parent);
    label->setObjectName(row.name);
    label->setGeometry(row.rect);
    label->setFont(row.font.toFont());
    // Plain text, so nothing in the translated paragraph is read as markup.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The label fills its own rectangle with the palette's Window colour, white here, over
    // whatever the window paints beneath it.
    label->setAutoFillBackground(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, Qt::white);
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

// The base is built first from the help window's definition, so `this` is a complete parent by the
// time the labels are made from rows 0 and 1 of the help table.
HelpWindow::HelpWindow()
    : ProgramWindow(windowDefinition(WindowId::Frmhelpdoll)),
      Lblhelpdoll(makeLabel(helpDefinition().labels.at(0), this)),
      Lblhelpdoll2(makeLabel(helpDefinition().labels.at(1), this))
{
    // The navigation table gives this window a null control name, so its back-to-menu steps run on
    // whatever backButton() returns: the first of these buttons.
    back_ = addCommandButtons(this, helpDefinition().buttons).front();
}

void HelpWindow::formLoad()
{
    Lblhelpdoll->setText(QCoreApplication::translate("Help", helpText1));
    Lblhelpdoll2->setText(QCoreApplication::translate("Help", helpText2));
}

} // namespace dolls
