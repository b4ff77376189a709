#pragma once

#include "programwindow.h"

class QLabel;

namespace dolls {

// The help window: two paragraphs of text and a button back to the menu.
class HelpWindow : public ProgramWindow
{
    Q_OBJECT
public:
    HelpWindow();

    // Writes the two texts into the labels.
    void formLoad() override;

    QAbstractButton *backButton() const override { return back_; }

private:
    QLabel *Lblhelpdoll;
    QLabel *Lblhelpdoll2;
    QAbstractButton *back_ = nullptr;
};

} // namespace dolls
