#pragma once
#include "common/form.h"

class QAction;
class QMenu;
class QMenuBar;

// The frame: a multiple-document window that fills the screen and holds the welcome window and
// the closing window. Between the welcome and the closing window it is out of use.
class MDIForm2 : public zolp::MdiFrame {
    Q_OBJECT
public:
    MDIForm2();

    // The frame lock: out of use, the frame and its child windows take no input, its menu does not
    // open and Ctrl+S does nothing.
    bool inUse() const { return inUse_; }
    void setInUse(bool inUse);

    QMenuBar* menuBar = nullptr;
    QMenu* aftrek = nullptr;     // "OPENEN "
    QAction* aftrek2 = nullptr;  // "&Basis", Ctrl+S

    void aftrek2_Click();

protected:
    void createControls() override;
    void Form_Load() override;  // the frame's own load: shows the welcome window
    void closeEvent(QCloseEvent* e) override;

private:
    bool inUse_ = true;
};

namespace zolp {
// Hides the welcome window, shows the main menu and takes the frame out of use: what the welcome
// button and "&Basis" do.
void naarHetMenu();

// Gives a window the program's icon (the old man) once it has first been drawn: rendering the icon
// and handing it to the window system would otherwise hold up the first frame.
void iconAfterFirstPaint(QWidget* window);

// What the start of the program prepares as soon as the application object exists and the windows
// are registered, all in the background: the font database, the welcome window's pictures, its
// labels and its button as they will first look, and the icon; once the first frame is on the
// screen, the main menu's pictures, for when the child presses the welcome button.
void prepareStart();
}  // namespace zolp
