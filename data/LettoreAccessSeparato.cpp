#include "LettoreAccessSeparato.h"

#include "DatabaseLocale.h"
#include "FlussoTabelleAccess.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

namespace {

QString& programmaImpostato() {
    static QString percorso;
    return percorso;
}

// Whether the reader program was built, as this program, with the address sanitizer.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool LettoreSanificato = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool LettoreSanificato = true;
#else
constexpr bool LettoreSanificato = false;
#endif
#else
constexpr bool LettoreSanificato = false;
#endif

// Run in the reader's process between fork and exec: only system calls. The address space is limited
// unless the sanitizer, which reserves far more at start, limits the memory itself.
void limita(const LettoreAccessSeparato::Limiti& l, bool spazioIndirizzi) {
    // A process group of its own, so that stopping it stops whatever it started.
    setpgid(0, 0);
    if (spazioIndirizzi) {
        const rlimit memoria{rlim_t(l.memoria), rlim_t(l.memoria)};
        setrlimit(RLIMIT_AS, &memoria);
    }
    // At the soft limit the reader gets SIGXCPU, at the hard one a second later SIGKILL.
    const rlimit processore{rlim_t(l.processoreSecondi), rlim_t(l.processoreSecondi) + 1};
    setrlimit(RLIMIT_CPU, &processore);
    // No core file of a crash, and no file written at all.
    const rlimit niente{0, 0};
    setrlimit(RLIMIT_CORE, &niente);
    setrlimit(RLIMIT_FSIZE, &niente);
}

Errore illeggibile(const QString& nomeFile, const QString& perche) {
    return Errore(ErroreLocale::FormatoNonRiconosciuto,
                  QString("Formato di database '%1' non riconosciuto: %2").arg(nomeFile, perche));
}

void ferma(QProcess& p) {
    if (p.processId() > 0) ::kill(-pid_t(p.processId()), SIGKILL);
    p.kill();
    p.waitForFinished(5000);
}

} // namespace

LettoreAccessSeparato::LettoreAccessSeparato(QStringList comando, Limiti limiti)
    : comando_(std::move(comando)), limiti_(limiti) {}

QString LettoreAccessSeparato::programmaPredefinito() {
    if (!programmaImpostato().isEmpty()) return programmaImpostato();
    return QDir(QCoreApplication::applicationDirPath()).filePath(NomeProgramma);
}

void LettoreAccessSeparato::impostaProgrammaPredefinito(const QString& percorso) {
    programmaImpostato() = percorso;
}

QVector<TabellaAccess> LettoreAccessSeparato::leggi(const QString& percorso,
                                                    const QStringList& tabelle) const {
    QStringList argomenti = comando_.isEmpty() ? QStringList{programmaPredefinito()} : comando_;
    const QString programma = argomenti.takeFirst();
    argomenti << "--" << percorso << tabelle;
    const QString nomeFile = QFileInfo(percorso).fileName();

    // Our own reader in a sanitizer build: the sanitizer's memory limit in place of the address space's,
    // more time for its slower run, a crash of the library left to end it as a plain signal, and its
    // reports where the caller sees them.
    const bool sanificato = LettoreSanificato && comando_.isEmpty();
    Limiti limiti = limiti_;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    if (sanificato) {
        limiti.processoreSecondi *= 3;
        limiti.attesaMs *= 3;
        QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
        QString opzioni = ambiente.value(QStringLiteral("ASAN_OPTIONS"));
        if (!opzioni.isEmpty()) opzioni += QLatin1Char(':');
        opzioni += QStringLiteral("hard_rss_limit_mb=%1:handle_segv=0:handle_sigbus=0:handle_sigfpe=0")
                       .arg(std::max<qint64>(1, limiti.memoria >> 20));
        ambiente.insert(QStringLiteral("ASAN_OPTIONS"), opzioni);
        p.setProcessEnvironment(ambiente);
        p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    } else {
        p.setStandardErrorFile(QProcess::nullDevice());
    }
    p.setChildProcessModifier([limiti, sanificato] { limita(limiti, !sanificato); });
    p.start(programma, argomenti, QIODevice::ReadOnly);
    if (!p.waitForStarted(limiti.attesaMs))
        throw Errore(53, QString("Impossibile trovare il file '%1'.").arg(programma));

    QElapsedTimer tempo;
    tempo.start();
    QByteArray uscita;
    for (;;) {
        uscita += p.readAllStandardOutput();
        if (uscita.size() > limiti.uscitaMassima + SegnaleAvvio.size()) {
            ferma(p);
            throw illeggibile(nomeFile, "la lettura del file ha dato un risultato troppo grande.");
        }
        if (p.state() == QProcess::NotRunning) break;
        const qint64 resto = limiti.attesaMs - tempo.elapsed();
        if (resto <= 0) {
            ferma(p);
            throw illeggibile(nomeFile, "la lettura del file non è terminata nel tempo concesso.");
        }
        // Returns when output arrives, when the reader ends, or when the time is up.
        p.waitForReadyRead(int(std::min<qint64>(resto, 1000)));
    }
    if (!uscita.startsWith(SegnaleAvvio))
        throw Errore(53, QString("Il lettore degli archivi Access '%1' non si è avviato (%2).")
                             .arg(programma, p.exitStatus() == QProcess::NormalExit
                                                 ? QString("uscita %1").arg(p.exitCode())
                                                 : QString("interrotto")));
    uscita.remove(0, SegnaleAvvio.size());
    if (p.exitStatus() != QProcess::NormalExit)
        throw illeggibile(nomeFile, "la lettura del file si è interrotta.");
    if (p.exitCode() != 0)
        throw illeggibile(nomeFile,
                          QString("la lettura del file è terminata con l'errore %1.").arg(p.exitCode()));
    return FlussoTabelleAccess::leggi(uscita, nomeFile);
}
