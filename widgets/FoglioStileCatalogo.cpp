/*
 * Joins one rule for the screen's own background to a fixed sheet shared by the catalogues. The
 * sheet picks its targets by object name, by class and by the properties `cornice`, `separatore`
 * and `azione` set to true, so widgets must carry exactly these names to be styled.
 */
#include "FoglioStileCatalogo.h"

namespace {

// An object name outweighs a property, and a property outweighs a bare class. A label with
// `azione` thus takes #8080ff over the general #1d2733, but one named `lbIndietro` would keep its
// #1f3f7a. The pane's top of -1px slides it under the tabs' lower edge, so that the selected white
// tab joins the white page.
const char* Foglio = R"(
QLabel, QLineEdit, QComboBox, QCheckBox, QTabBar { color: #1d2733; }
#picTestata { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #f3f6fa);
              border-bottom: 1px solid #cfd8e3; }
#lbTitolo { font-size: 15pt; font-weight: bold; color: #1f3f7a; background: transparent; }
#lbSottotitolo { font-size: 8pt; color: #6a7787; background: transparent; }
QLabel { background: transparent; }
QLabel#didascalia { font-size: 7pt; font-weight: bold; color: #5a6674; }
QFrame[cornice="true"] { background: #e3edfb; border: 1px solid #9fbbe6; border-radius: 8px; }
QFrame[separatore="true"] { background: #d6dde6; }
#lbIndietro { font-size: 7pt; font-weight: bold; color: #1f3f7a; }
SchedeAttive::pane { background: #ffffff; border: 1px solid #cfd8e3; border-radius: 4px; top: -1px; }
SchedeAttive > QTabBar::tab { background: #e4e9f0; border: 1px solid #cfd8e3; border-bottom: none;
                              padding: 4px 12px; margin-right: 2px; border-top-left-radius: 4px;
                              border-top-right-radius: 4px; color: #46525f; font-size: 7.5pt; }
SchedeAttive > QTabBar::tab:selected { background: #ffffff; color: #1f3f7a; font-weight: bold; }
QLineEdit, QComboBox { background: #ffffff; border: 1px solid #b9c4d0; border-radius: 3px;
                       padding: 1px 4px; min-height: 18px; selection-background-color: #bcd3f5;
                       selection-color: #102040; }
QLineEdit:focus, QComboBox:focus { border: 1px solid #3b74cc; background: #fbfdff; }
QComboBox::drop-down { border: none; width: 16px; }
QCheckBox { font-size: 7.5pt; color: #3a4654; }
#shpShape { background: #ffffff; border: 1px solid #9fbbe6; border-radius: 6px; }
#lbCerca { font-size: 7pt; font-weight: bold; color: #1f3f7a; }
#lbRicerca { font-size: 13pt; color: #8a97a8; }
#cmTips { font-size: 8pt; font-weight: bold; color: #1f3f7a; }
#imgFoto { background: #ffffff; border: 1px solid #cfd8e3; border-radius: 4px; }
#lbNonDisp { font-size: 17pt; font-weight: bold; color: #c0c0c0; border: 1px dashed #d0d6de;
             border-radius: 4px; }
QLabel[azione="true"] { color: #8080ff; }
)";

} // namespace

// `classe` is pasted in unchanged as a type selector, which also matches derived classes. A class
// inside a namespace must be given with "--" in place of "::", as Qt style sheets require.
QString FoglioStileCatalogo(const QString& classe) {
    return classe + QStringLiteral(" { background: #eef1f5; }") + QString::fromUtf8(Foglio);
}
