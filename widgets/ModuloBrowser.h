#pragma once

class QWidget;

// What the program and the browser module agree on. The module's one entry, found by this name, makes a
// new page view (a QWebEngineView, with the page that silences script errors) child of `genitore`; the
// program drives it through Qt's meta-object system alone (its `url` property, its `loadFinished(bool)`
// signal), so that nothing of Qt WebEngine is linked into the program.
inline constexpr char EntrataModuloBrowser[] = "praxilo_crea_vista_web";
using CreaVistaWeb = QWidget* (*)(QWidget* genitore);

// The module's file name, as the build makes it.
inline constexpr char FileModuloBrowser[] = "libpraxilo_browser.so";
