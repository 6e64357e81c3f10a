#pragma once

#include <QString>

// Reads and writes keys of one section of one private-profile file.
class clsIniManag {
public:
    // Stores the file name: ".ini" is appended when the whole text holds no "."; the program folder and
    // a separator are put in front when it then holds no folder separator ("\" or "/").
    void setNome(const QString& valore);
    const QString& nome() const { return nome_; }

    void setSezione(const QString& valore) { sezione_ = valore; }
    const QString& sezione() const { return sezione_; }

    // Writes chiave=valore into the current section; non-zero when written.
    int scrivi(const QString& chiave, const QString& valore) const;
    // The key's value (at most 254 characters), or `Default` when the file, section or key is missing.
    QString leggi(const QString& chiave, const QString& Default) const;

private:
    QString nome_;
    QString sezione_;
};
