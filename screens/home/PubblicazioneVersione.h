#pragma once

#include <functional>

// The maintenance station's version publishing (the home page's publishing command): asks the version
// text and replaces the published "client" row with it and the updater file of the installation.
// `attesa(true)` shows the home page's busy panel (and repaints), `attesa(false)` hides it. True when
// the version was published.
bool PubblicaVersione(const std::function<void(bool)>& attesa);
