#pragma once

#include "programwindow.h"

class QLabel;

namespace dolls {

// What the help window says, exactly as it is shown.
extern const char *const helpText1;
extern const char *const helpText2;

// The help window: two paragraphs of text and a button back to the menu.
class HelpWindow : public ProgramWindow
{
    Q_OBJECT
public:
    HelpWindow();

    // Writes the two texts into the labels.
    void formLoad() override;

    int loadCount() const { return loadCount_; }

private:
    QLabel *Lblhelpdoll;
    QLabel *Lblhelpdoll2;
    int loadCount_ = 0;
};

} // namespace dolls
