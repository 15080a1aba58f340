#pragma once
#include "common/controls.h"
#include "common/form.h"

// The drill chooser of a school-year band: "plus" opens the band's addition drill, "min" its
// subtraction drill, STOP goes back to the main menu. The three choosers look and behave the same;
// only the two drills they open differ.
class frmSplash : public zolp::Form {
    Q_OBJECT
public:
    // The drill windows a chooser opens, by name: they belong to another part of the program and
    // may be missing from a build, in which case the button does nothing.
    struct Targets {
        const char* plus;
        const char* min;
    };

    zolp::Frame* Frame1 = nullptr;
    zolp::Button* Command1 = nullptr;
    zolp::Button* cmdmin = nullptr;
    zolp::Button* cmdplus = nullptr;
    zolp::Label* lblProductName = nullptr;
    zolp::Picture* imgLogo = nullptr;

    void cmdplus_Click();
    void cmdmin_Click();
    void Command1_Click();

protected:
    explicit frmSplash(const Targets& targets) : targets_(targets) {}
    void createControls() override;
    void Form_Load() override;
    void Form_Activate() override;

private:
    void openDrill(const char* name);
    Targets targets_;
};

// Band "1stes": the drills up to 20.
class frmSplash1 : public frmSplash {
    Q_OBJECT
public:
    static constexpr Targets targetTable{"frmtraining40", "frmtrainingmin20"};
    frmSplash1() : frmSplash(targetTable) {}
};

// Band "2des": the drills up to 100.
class frmSplash2 : public frmSplash {
    Q_OBJECT
public:
    static constexpr Targets targetTable{"frmtraining100", "frmtrainingmin100"};
    frmSplash2() : frmSplash(targetTable) {}
};

// Band "3des": the drills up to 1000.
class frmSplash3 : public frmSplash {
    Q_OBJECT
public:
    static constexpr Targets targetTable{"frmtraining1000", "frmtrainingmin1000"};
    frmSplash3() : frmSplash(targetTable) {}
};
