#pragma once
#include "common/controls.h"
#include "common/form.h"
#include "common/pictures.h"

#include <QList>
#include <array>

// The welcome window inside the frame, with its one big start button.
class frmmecenaat1 : public zolp::Form {
    Q_OBJECT
public:
    std::array<zolp::Frame*, 2> Frame1{};  // only element 1 exists
    zolp::Button* cmdkombinnen = nullptr;
    std::array<zolp::Picture*, 4> Image1{};
    zolp::Label* lblpartner2 = nullptr;
    zolp::Label* Label5 = nullptr;
    zolp::Label* Label11 = nullptr;
    zolp::Label* Label4 = nullptr;
    zolp::Shape* Shape3 = nullptr;

    void cmdkombinnen_Click();

    // The pictures the window draws first, so the start of the program can prepare them in the
    // background.
    static QList<zolp::pictures::Wanted> picturesToPrepare(qreal devicePixelRatio);

protected:
    void createControls() override;
    void Form_Load() override;
    void Form_Activate() override;
};
