#include "NomeAccessibile.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QWidget>
#include <unistd.h>

namespace {

constexpr int AttesaMs = 10000;

// The accessibility bus and this program's bridge on it.
struct Ponte {
    QString errore; // why there is none, when AT-SPI was required
    bool presente = false;
    QString servizio; // the bridge's unique name on the accessibility bus
};

// Runs the event loop until `fatto` or the deadline: the bridge answers on this very thread.
template <class Condizione> bool attendi(Condizione fatto, int ms = AttesaMs) {
    QDeadlineTimer scadenza(ms);
    while (!fatto()) {
        if (scadenza.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

Ponte cercaPonte(bool richiesto) {
    Ponte p;
    const auto manca = [&](const QString& perche) {
        if (richiesto) p.errore = perche;
        return p;
    };
    // Only a platform of a desktop carries the bridge; the tests' offscreen one has none.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return manca("the platform " + QGuiApplication::platformName() + " has no AT-SPI bridge");
    QDBusConnection sessione = QDBusConnection::sessionBus();
    if (!sessione.isConnected()) return manca(QStringLiteral("no session bus"));
    QDBusMessage chiesta =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> indirizzo = sessione.call(chiesta, QDBus::Block, AttesaMs);
    if (!indirizzo.isValid()) return manca("no accessibility bus: " + indirizzo.error().message());
    QDBusConnection bus = QDBusConnection::connectToBus(indirizzo.value(), QStringLiteral("prova-atspi"));
    if (!bus.isConnected()) return manca("the accessibility bus refuses: " + bus.lastError().message());
    // The bridge joins the bus on its own, a moment after the program starts: it is the other
    // connection of this process there.
    const auto trova = [&] {
        const QStringList nomi = bus.interface()->registeredServiceNames().value();
        for (const QString& n : nomi)
            if (n.startsWith(QLatin1Char(':')) && n != bus.baseService() &&
                bus.interface()->servicePid(n).value() == uint(getpid()))
                p.servizio = n;
        return !p.servizio.isEmpty();
    };
    if (!attendi(trova))
        return manca(QStringLiteral("this program's bridge never joined the accessibility bus"));
    p.presente = true;
    return p;
}

const Ponte& ponte() {
    static const Ponte p = cercaPonte(qEnvironmentVariable("PRAXILO_ATSPI") == QLatin1String("1"));
    return p;
}

} // namespace

NomeAccessibile NomeAccessibileDi(QWidget* w) {
    QAccessibleInterface* accessibile = QAccessible::queryAccessibleInterface(w);
    if (!accessibile) return {{}, {}, QStringLiteral("no accessibility interface")};
    const Ponte& p = ponte();
    if (!p.errore.isEmpty()) return {{}, QStringLiteral("AT-SPI"), p.errore};
    if (!p.presente) return {accessibile->text(QAccessible::Name), QStringLiteral("QAccessible"), {}};

    // The bridge's path of an object is its accessibility id under a fixed prefix.
    const QString percorso =
        QStringLiteral("/org/a11y/atspi/accessible/") + QString::number(QAccessible::uniqueId(accessibile));
    QDBusMessage chiesta = QDBusMessage::createMethodCall(
        p.servizio, percorso, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    chiesta << QStringLiteral("org.a11y.atspi.Accessible") << QStringLiteral("Name");
    QDBusPendingCallWatcher risposta(
        QDBusConnection(QStringLiteral("prova-atspi")).asyncCall(chiesta, AttesaMs));
    if (!attendi([&] { return risposta.isFinished(); }, AttesaMs + 1000))
        return {{}, QStringLiteral("AT-SPI"), QStringLiteral("the bridge did not answer")};
    const QDBusMessage m = risposta.reply();
    if (m.type() != QDBusMessage::ReplyMessage || m.arguments().isEmpty())
        return {{}, QStringLiteral("AT-SPI"), "the bridge refused: " + m.errorMessage()};
    return {m.arguments().first().value<QDBusVariant>().variant().toString(), QStringLiteral("AT-SPI"), {}};
}
