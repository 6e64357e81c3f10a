#pragma once

// A symbolic link put at a file's name by a test, pointing into a folder of the test's own: to a file
// there, or to a name there that no file has (a dangling link). What the link pointed to can be
// checked once the program has written the name.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTemporaryDir>

class CollegamentoProva {
public:
    // Puts the link at `percorso`, in place of any file there; to a file of the test's own when
    // `bersaglioEsiste`.
    CollegamentoProva(const QString& percorso, bool bersaglioEsiste)
        : percorso_(percorso), bersaglio_(altrove_.filePath("del-test.txt")), esiste_(bersaglioEsiste) {
        if (esiste_) {
            QFile f(bersaglio_);
            pronto_ = f.open(QIODevice::WriteOnly) && f.write(Contenuto) == qint64(sizeof(Contenuto) - 1);
        } else {
            pronto_ = altrove_.isValid();
        }
        QFile::remove(percorso_);
        pronto_ = pronto_ && QFile::link(bersaglio_, percorso_);
    }

    bool pronto() const { return pronto_; }

    // What is wrong once the program has written `byte` at the link's name (empty when nothing is): the
    // name is a file of its own with those bytes, and what the link pointed to is as it was (the test's
    // file unchanged, or still no file), with nothing else beside it.
    QString difetto(const QByteArray& byte) const {
        const QFileInfo scritto(percorso_);
        if (scritto.isSymLink()) return "the link is still there";
        if (!scritto.isFile()) return "no file at the name";
        if (leggi(percorso_) != byte) return "the file does not hold the bytes written";
        const QStringList accanto =
            QDir(altrove_.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
        if (accanto != (esiste_ ? QStringList{"del-test.txt"} : QStringList()))
            return "the folder of the link's target holds " + accanto.join(", ");
        if (esiste_ && leggi(bersaglio_) != QByteArray(Contenuto)) return "the link's target was written";
        return {};
    }

private:
    static constexpr char Contenuto[] = "il file del test, da non toccare";

    static QByteArray leggi(const QString& percorso) {
        QFile f(percorso);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir altrove_;
    QString percorso_, bersaglio_;
    bool esiste_;
    bool pronto_ = false;
};
