/*
 * Times a program from its start to its first painted window by listening to an X server on a
 * connection of its own. The constructor subscribes to window creation; misura then starts the
 * program and takes events one at a time, giving each new window a DAMAGE object and testing its
 * pixels after each report. Call misura only when aperto is true, since it uses the connection
 * unchecked.
 */
#include "PrimoDisegno.h"

#include <QElapsedTimer>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <poll.h>

#include <cstdio>
#include <map>

struct PrimoDisegno::Impl {
    Display* dpy = nullptr;
    // Base the server assigns to DAMAGE events at run time; XDamageNotify is added to it to
    // recognise one.
    int eventoDamage = 0;
    bool aperto = false;
    std::map<Window, Damage> finestre;

    // Whether `w` is shown and holds more than one colour.
    bool dipinta(Window w) {
        XWindowAttributes a;
        if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable || a.width < 2 || a.height < 2)
            return false;
        XImage* img = XGetImage(dpy, w, 0, 0, unsigned(a.width), unsigned(a.height), AllPlanes, ZPixmap);
        if (!img) return false;
        const unsigned long primo = XGetPixel(img, 0, 0);
        bool variato = false;
        // Samples every third pixel both ways: a 300 x 200 window costs at most 100 x 67 = 6700
        // reads, but a mark lying between the samples goes unseen.
        for (int y = 0; y < a.height && !variato; y += 3)
            for (int x = 0; x < a.width && !variato; x += 3)
                variato = XGetPixel(img, x, y) != primo;
        XDestroyImage(img);
        return variato;
    }
};

PrimoDisegno::PrimoDisegno(const QByteArray& display) : d_(std::make_unique<Impl>()) {
    d_->dpy = XOpenDisplay(display.constData());
    int errore = 0;
    if (!d_->dpy || !XDamageQueryExtension(d_->dpy, &d_->eventoDamage, &errore)) return;
    // Windows that go away before they are looked at raise errors that mean nothing here.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XSelectInput(d_->dpy, DefaultRootWindow(d_->dpy), SubstructureNotifyMask);
    // Waits until the server has taken the subscription, so that no window of a program started
    // later is missed.
    XSync(d_->dpy, False);
    d_->aperto = true;
}

PrimoDisegno::~PrimoDisegno() {
    if (d_->dpy) XCloseDisplay(d_->dpy);
}

bool PrimoDisegno::aperto() const {
    return d_->aperto;
}

qint64 PrimoDisegno::misura(QProcess& p, int limiteMs,
                            const std::function<void(qint64 pid, const QString& titolo)>& dipinto) {
    Display* dpy = d_->dpy;
    d_->finestre.clear();
    QElapsedTimer t;
    t.start();
    p.start();
    qint64 esito = -1;
    Window dipinta = 0;
    while (esito < 0 && t.elapsed() < limiteMs) {
        if (!XPending(dpy)) {
            if (p.state() == QProcess::NotRunning) break;
            pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
            poll(&pfd, 1, 5);
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        if (e.type == CreateNotify) {
            XWindowAttributes a;
            const Window w = e.xcreatewindow.window;
            if (XGetWindowAttributes(dpy, w, &a) && a.c_class == InputOutput) {
                // NonEmpty reports once, then stays silent until the damage is subtracted.
                d_->finestre[w] = XDamageCreate(dpy, w, XDamageReportNonEmpty);
                // Drawn already while its DAMAGE object was being made.
                if (d_->dipinta(w)) {
                    esito = t.nsecsElapsed();
                    dipinta = w;
                }
            }
        } else if (e.type == d_->eventoDamage + XDamageNotify) {
            const auto* d = reinterpret_cast<const XDamageNotifyEvent*>(&e);
            // Emptied before the pixels are read: drawing that lands during the reading raises a
            // new event instead of being lost.
            XDamageSubtract(dpy, d->damage, None, None);
            if (d_->dipinta(d->drawable)) {
                esito = t.nsecsElapsed();
                dipinta = d->drawable;
            }
        }
    }
    if (esito >= 0) {
        char* nome = nullptr;
        XFetchName(dpy, dipinta, &nome);
        dipinto(p.processId(), QString::fromLocal8Bit(nome ? nome : ""));
        if (nome) XFree(nome);
    }
    p.kill();
    p.waitForFinished(10000);
    for (const auto& [finestra, damage] : d_->finestre)
        XDamageDestroy(dpy, damage);
    // True discards the events still queued, so the next run doesn't take this program's windows
    // for its own.
    XSync(dpy, True);
    return esito;
}
