#pragma once

#include "Errore.h"

#include <functional>

// The number of the Errore that `f` throws; 0 when it throws none.
inline int numeroErrore(const std::function<void()>& f) {
    try {
        f();
    } catch (const Errore& e) {
        return e.numero;
    }
    return 0;
}
