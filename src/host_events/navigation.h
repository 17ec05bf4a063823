#pragma once

#include <memory>

namespace zelvo {

class SocketTransferController;

// What the connect services need of the user interface: whether there is a window (or terminal)
// to ask and show things in, and a way to show a new connection. The UI installs its own; a
// front end without one leaves it unset.
class Navigation {
 public:
  virtual ~Navigation() = default;
  virtual bool hasContext() const = 0;
  // Shows the connection as the transfer page, keeping the home page beneath.
  virtual void openTransferPage(std::shared_ptr<SocketTransferController> controller) = 0;
};

}  // namespace zelvo
