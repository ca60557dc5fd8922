#pragma once

namespace commonwood {

class MainController;

/// Gives the hub the stores' clients and the templates of their transports, all on local services.
void AddStores(MainController& hub);

}  // namespace commonwood
