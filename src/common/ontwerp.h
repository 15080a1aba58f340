#pragma once
// Controls built from rows of a design table: a row holds what the window's design gives for one
// control (name, index in its control array, place and size in twips, font, colours, caption,
// picture), so a window's code can be read next to its design table. One `maak` per control kind.
#include "controls.h"
#include "units.h"

#include <QSize>

namespace zolp::ontwerp {

struct Plaats {
    int left, top, width, height;
};

struct Letter {
    const char* naam = "MS Sans Serif";
    double punten = 8.25;
    bool vet = false;
};

struct LabelRij {
    const char* naam;
    int index = -1;  // an element of a control array, or -1
    Plaats plaats{};
    const char* caption = "";  // UTF-8; "\r\n" breaks a line
    Letter letter{};
    quint32 voorkleur = syscolour::ButtonText;
    quint32 achterkleur = syscolour::ButtonFace;
    bool transparant = false;
    Qt::Alignment uitlijning = Qt::AlignLeft;
    bool zichtbaar = true;
};

struct KnopRij {
    const char* naam;
    int index = -1;
    Plaats plaats{};
    const char* caption = "";
    Letter letter{};
    quint32 achterkleur = syscolour::ButtonFace;
    const char* plaatje = nullptr;  // a picture's name (pictures.h), shown at `pixels`
    QSize pixels{32, 32};
    const char* tip = nullptr;
    bool zichtbaar = true;
    bool aan = true;  // enabled
};

struct PlaatjeRij {
    const char* naam;
    int index = -1;
    Plaats plaats{};
    const char* plaatje = nullptr;
    QSize pixels{};  // the picture's own size; empty: the control's size
    const char* tip = nullptr;
    bool zichtbaar = true;
    bool uitrekken = false;  // stretched over the control
};

struct VormRij {
    const char* naam;
    int index = -1;
    Plaats plaats{};
    Shape::Kind soort = Shape::Rectangle;
    bool gevuld = false;
    quint32 vulkleur = 0;
    int randDikte = 1;  // pixels; 0: no border
    quint32 randkleur = syscolour::WindowText;
    bool zichtbaar = true;
};

// The control's name: "naam", or "naam(index)" for an element of a control array.
QString naamVan(const char* naam, int index);

Label* maak(QWidget* parent, const LabelRij& rij);
Button* maak(QWidget* parent, const KnopRij& rij);
Picture* maak(QWidget* parent, const PlaatjeRij& rij);
Shape* maak(QWidget* parent, const VormRij& rij);

}  // namespace zolp::ontwerp
