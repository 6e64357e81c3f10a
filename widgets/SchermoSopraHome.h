#pragma once

#include <QDialog>

// The base of every screen the home page opens modally over itself (catalogues, cart, history, ...).
// It keeps the closing contract in one place:
//   - `apri` places the screen at the home page's position, shows it and runs its load (Form_Load)
//     once per opening; `apriModale` does the same and then waits, modal over the whole program,
//     until the screen has closed (a load that already closed the screen does not wait);
//   - every way out goes through the back command `imgBack_Click`, once: the back picture, Esc when
//     the screen's own keys leave it to the window, the window's close button, reject() and done();
//     it hides the home page's dark overlay (unless the screen leaves it alone), shows the home page's
//     menu again, runs the screen's Form_Unload and closes the window;
//   - Esc and Enter never close the screen behind its key handlers' back, and Enter never presses a
//     button of the screen by itself.
// Failures of the closing steps are reported under "imgBack_Click"; the window closes all the same.
class SchermoSopraHome : public QDialog {
    Q_OBJECT

public:
    // What the closing does with the home page's dark overlay.
    enum class Oscura { Nascondi, Lascia };

    explicit SchermoSopraHome(QWidget* genitore = nullptr, Oscura oscura = Oscura::Nascondi,
                              Qt::WindowFlags tipo = Qt::Dialog);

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
    // The screen's load, run by `apri` after the window is shown.
    virtual void Form_Load() {}
    // Run by the back command before the window closes (the screen resets what lives beyond one
    // showing).
    virtual void Form_Unload() {}
    // Run whenever the screen becomes the program's active window (the first time after its load).
    virtual void Form_Activate() {}
    // Moves the screen to the home page's position (nothing without a home page).
    void mettiSopraHome();

    bool event(QEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    Oscura oscura_;
    bool chiuso_ = false;
    bool inChiusura_ = false;
};
