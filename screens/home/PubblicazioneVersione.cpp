#include "PubblicazioneVersione.h"

bool PubblicaVersione(const std::function<void(bool)>&) { return false; }
