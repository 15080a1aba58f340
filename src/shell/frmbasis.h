#pragma once
#include "common/controls.h"
#include "common/form.h"
#include "common/pictures.h"

#include <QHash>
#include <array>

// The main menu: a picture button per exercise window in three school-year bands, a drill-chooser
// button per band, STOP to the closing window, and a cycle of six children on the left.
class frmbasis : public zolp::Form {
    Q_OBJECT
public:
    struct MenuButton {
        const char* name;
        const char* toolTip;
        const char* picture;
        int left, top;
        const char* target;  // the window the button opens
        int tab;
    };
    // The 21 buttons that open a window, in the bands' order.
    static const std::array<MenuButton, 21> menuButtons;

    QHash<QString, zolp::Button*> buttons;  // by name, the 21 above
    zolp::Button* cmdeinde = nullptr;

    // The children cycle: exactly one is visible; a click shows the next.
    static constexpr int Children = 6;
    std::array<zolp::Picture*, Children> kinderen{};  // imgmeisje, imgwit, imgchinees, imgkleur, imgkleur2, imgkleur3
    zolp::Picture* imgzolpstop = nullptr;
    zolp::Picture* Image1 = nullptr;
    zolp::Picture* Image2 = nullptr;
    zolp::Shape *Shape1 = nullptr, *Shape2 = nullptr, *Shape3 = nullptr, *Shape4 = nullptr;
    zolp::Label *Label1 = nullptr, *Label2 = nullptr, *lbl3des = nullptr;

    // Opens a menu button's window: show the target, then hide the menu. A target that this build
    // does not have yet leaves the menu as it is.
    void openTarget(const QString& target);
    void cmdeinde_Click();
    void kind_Click(int index);

    // The pictures the menu shows when it first opens, for preparing them in the background.
    static QList<zolp::pictures::Wanted> picturesToPrepare(qreal devicePixelRatio);

protected:
    void createControls() override;
};
