#pragma once

#include <QDialog>

class AnteprimaTasti;

// The base of every screen the home page opens modally over itself (catalogues, cart, history, ...).
// It keeps the closing contract and the keyboard in one place:
//   - `apri` places the screen at the home page's position, shows it and runs its load (Form_Load)
//     once per opening; `apriModale` does the same and then waits, modal over the whole program,
//     until the screen has closed (a load that already closed the screen does not wait);
//   - every way out goes through the back command `imgBack_Click`, once: the back picture, Esc through
//     the screen's key handler, the window's close button, reject() and done(); it hides the home
//     page's dark overlay (unless the screen leaves it alone), shows the home page's menu again, runs
//     the screen's Form_Unload and closes the window;
//   - key preview (AnteprimaTasti): every key pressed on the screen reaches its Form_KeyDown and, for a
//     key that types a character, its Form_KeyPress before the control with the focus. A key the
//     handler consumes (code set to 0) goes no further; one it leaves goes on to the focused control
//     and its parents as usual; a key that closed the screen goes nowhere else. The key handlers decide
//     alone: Esc and Enter that reach the window unused neither close the screen nor press a button.
// Failures of the closing steps are reported under "imgBack_Click"; the window closes all the same.
class SchermoSopraHome : public QDialog {
    Q_OBJECT

public:
    // What the closing does with the home page's dark overlay.
    enum class Oscura { Nascondi, Lascia };

    explicit SchermoSopraHome(QWidget* genitore = nullptr, Oscura oscura = Oscura::Nascondi,
                              Qt::WindowFlags tipo = Qt::Dialog);
    ~SchermoSopraHome() override;

    // Opens the screen: home page's position, shown, loaded. Returns at once.
    void apri();
    // Opens the screen and waits, modal over the whole program, until it has closed.
    void apriModale();

    // The back command.
    void imgBack_Click();

    // True from the back command until the next opening.
    bool chiuso() const { return chiuso_; }

    // Any close of the dialog (accept, reject) goes through the back command.
    void done(int risultato) override;

protected:
    // The screen's key-down handler: `keyCode` as the key preview gives it (13 Enter, 27 Esc, 121 F10,
    // ...; set it to 0 to keep the key from the focused control) and the shift state. The default: Esc
    // goes back to the home page, every other key is left to the control.
    virtual void Form_KeyDown(int& keyCode, int shift);
    // The screen's key-press handler for a key that types a character (KeyAscii, in and out: another
    // code types that character, 0 drops it). The default leaves it as it is.
    virtual void Form_KeyPress(int& keyAscii) {}
    AnteprimaTasti* anteprima() const { return anteprima_; }

    // The screen's load, run by `apri` after the window is shown.
    virtual void Form_Load() {}
    // Run by the back command before the window closes (the screen resets what lives beyond one
    // showing).
    virtual void Form_Unload() {}
    // Run whenever the screen becomes the program's active window (the first time after its load).
    virtual void Form_Activate() {}
    // Moves the screen to the home page's position, its top-left corner kept within the available area
    // of the screen it then lies on (MettiNelloSchermo); nothing without a home page.
    void mettiSopraHome();

    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    AnteprimaTasti* anteprima_ = nullptr;
    Oscura oscura_;
    bool chiuso_ = false;
    bool inChiusura_ = false;
};
