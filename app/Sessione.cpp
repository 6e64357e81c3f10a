#include "Sessione.h"

namespace {
std::unique_ptr<Sessione>& istanza() {
    static std::unique_ptr<Sessione> s = std::make_unique<Sessione>();
    return s;
}
} // namespace

Sessione& sessione() {
    return *istanza();
}

void azzeraSessione() {
    istanza() = std::make_unique<Sessione>();
}
