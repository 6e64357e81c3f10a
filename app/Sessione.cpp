#include "Sessione.h"

#include <QCoreApplication>

namespace {
std::unique_ptr<Sessione>& istanza() {
    static std::unique_ptr<Sessione> s = [] {
        // Qt's database drivers and their plugins are static objects too, made after this one when the
        // session opens its first database, and so undone before it at the program's exit: the session
        // closes when the application ends instead, while they are there.
        qAddPostRoutine(azzeraSessione);
        return std::make_unique<Sessione>();
    }();
    return s;
}
} // namespace

Sessione& sessione() {
    return *istanza();
}

void azzeraSessione() {
    istanza() = std::make_unique<Sessione>();
}
