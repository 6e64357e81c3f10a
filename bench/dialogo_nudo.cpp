// What the client's start-up is compared with (bench_avvio): a bare Qt 6 Widgets program that shows a
// login dialog of a few fields and nothing else.
#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog finestra;
    finestra.setWindowTitle("Accesso");
    auto* modulo = new QFormLayout(&finestra);
    modulo->addRow("Codice cliente", new QLineEdit);
    auto* password = new QLineEdit;
    password->setEchoMode(QLineEdit::Password);
    modulo->addRow("Password", password);
    modulo->addRow(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel));
    finestra.show();
    return app.exec();
}
