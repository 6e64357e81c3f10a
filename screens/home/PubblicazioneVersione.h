#pragma once

#include <functional>

// The maintenance station's version publishing (the home page's publishing command): asks the version
// text and replaces the published "client" row with it and the updater file of the installation
// (setting PercorsoAggiornamento), signed with the private key whose file the setting
// ChiavePrivataAggiornamenti names; the signature goes into the row "client.firma". Both rows are
// replaced in one transaction. A cancelled question does nothing; an empty answer, a missing file or
// key, or a database error is told in a message and publishes nothing. "Upload completato." only after
// the rows are committed. `attesa(true)` shows the home page's busy panel (and repaints), `attesa(false)`
// hides it. True when the version was published.
bool PubblicaVersione(const std::function<void(bool)>& attesa);
